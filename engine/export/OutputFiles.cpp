#include "engine/export/OutputFiles.h"

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"

#include <QFile>

namespace pelmora::engine::exports {

void WriteStep(const QString& path, const std::function<void()>& step)
{
    try {
        step();
    } catch (const FileError& error) {
        throw ExportError(WriteFailure(path, QString::fromLocal8Bit(error.Reason())));
    }
}

void WriteWholeFile(OutputFiles& files, const QString& path, const QByteArray& content)
{
    AtomicFile& file = files.Add(path);
    WriteStep(path, [&] { file.Write(std::string_view(content.constData(), std::size_t(content.size()))); });
}

void OpenDevice(QFile& device, const AtomicFile& file, const QString& path)
{
    if (!device.open(file.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        throw ExportError(WriteFailure(path, device.errorString()));
}

void CheckWritten(QFile& device, const QString& path)
{
    if (!device.flush() || device.error() != QFileDevice::NoError)
        throw ExportError(WriteFailure(path, LibraryWriteReason(device.errorString())));
}

AtomicFile& OutputFiles::Add(const QString& path)
{
    WriteStep(path, [&] {
        files_.emplace_back(std::make_unique<AtomicFile>(QFile::encodeName(path).toStdString(), NewFileMode), path);
    });
    return *files_.back().first;
}

QStringList OutputFiles::Commit()
{
    for (const auto& [file, path] : files_) WriteStep(path, [&] { file->Finish(); });
    QStringList names;
    for (const auto& [file, path] : files_) {
        WriteStep(path, [&] { file->Commit(); });
        names << path;
    }
    files_.clear();
    return names;
}

} // namespace pelmora::engine::exports

#include "engine/export/OutputFiles.h"

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"

#include <QFile>

#include <cerrno>
#include <system_error>

namespace pelmora::engine::exports {

QString LibraryWriteReason(const QString& libraryReason)
{
    const int error = errno;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO)
        return QString::fromStdString(std::generic_category().message(error));
    return libraryReason;
}

QString WriteFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to write to %1: %2").arg(path, reason);
}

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

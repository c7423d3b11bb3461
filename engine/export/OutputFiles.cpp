#include "engine/export/OutputFiles.h"

#include "engine/export/ExportError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pelmora::engine::exports {

namespace {

// Temporary files are made readable by the owner only; a finished export
// gets the permissions of any new file of the user.
mode_t NewFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

} // namespace

QString WriteFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to write to %1: %2").arg(path, reason);
}

void WriteWholeFile(OutputFiles& files, const QString& path, const QByteArray& content)
{
    QFile file(files.Add(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw ExportError(WriteFailure(path, file.errorString()));
}

OutputFiles::~OutputFiles()
{
    for (const auto& [temporary, final] : files_) QFile::remove(temporary);
}

QString OutputFiles::Add(const QString& path)
{
    const QFileInfo target(path);
    QTemporaryFile file(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    file.setAutoRemove(false);
    if (!file.open()) {
        const QString reason = target.absoluteDir().exists() ? file.errorString() : QStringLiteral("No such folder");
        throw ExportError(WriteFailure(path, reason));
    }
    const QString temporary = file.fileName();
    file.close();
    files_.emplace_back(temporary, path);
    return temporary;
}

QStringList OutputFiles::Commit()
{
    QStringList names;
    while (!files_.empty()) {
        const auto [temporary, final] = files_.front();
        const QByteArray from = QFile::encodeName(temporary);
        ::chmod(from.constData(), NewFileMode());
        if (std::rename(from.constData(), QFile::encodeName(final).constData()) != 0)
            throw ExportError(WriteFailure(final, QString::fromLocal8Bit(std::strerror(errno))));
        files_.erase(files_.begin());
        names << final;
    }
    return names;
}

} // namespace pelmora::engine::exports

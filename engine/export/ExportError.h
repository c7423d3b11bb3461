#pragma once

#include <QString>

#include <cerrno>
#include <stdexcept>
#include <system_error>

// The error of an export and the texts it gives. Everything here is inline:
// the plugins of the exports (Plugin.h) use it too.

namespace pelmora::engine::exports {

// An export that could not be finished; what() is the reason as the user
// reads it in the error box.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// The reason of a failed write made by a library (Qt's too) through its own
// calls: the system's reason when the disk was full or failed (the failed
// call left it in errno: "No space left on device", "File too large" ...),
// else the library's own text.
inline QString LibraryWriteReason(const QString& libraryReason)
{
    const int error = errno;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT || error == EIO)
        return QString::fromStdString(std::generic_category().message(error));
    return libraryReason;
}

// "Unable to write to PATH: REASON", the text of every failed export.
inline QString WriteFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to write to %1: %2").arg(path, reason);
}

} // namespace pelmora::engine::exports

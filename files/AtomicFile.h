#pragma once

#include <sys/types.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora {

// Why a file cannot be written, by the system's error number: its text ("No
// space left on device", "File too large", "Permission denied" ...), and "No
// such folder" for a path whose folder is missing.
std::string WriteFailureReason(int error);

// A file that could not be written: what() is "Unable to write to PATH:
// REASON", the reason WriteFailureReason's.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& reason);
    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// A file written whole or not at all. Its content goes to a temporary file
// in the folder of its path (".NAME.XXXXXX", created with mode, which the
// umask narrows as for any new file; NAME cut so that the temporary name is
// no longer than the folder takes), and the temporary file takes the
// path's name only when Commit has flushed it to the disk and closed it
// without an error. A symbolic link of that name is replaced, never written
// through. A temporary file that was not committed is removed when the
// AtomicFile goes away, and when the program is ended by a signal
// (files/PendingFiles.h).
class AtomicFile {
public:
    // Throws FileError naming path when its folder takes no new file.
    AtomicFile(std::string path, mode_t mode);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    const std::string& Path() const { return path_; }
    // For writers that open a file by its name; their own errors must be
    // checked before Commit.
    const std::string& TemporaryPath() const { return temporary_; }
    // The open temporary file (for reading too, as libtiff wants it), for
    // writers that take a descriptor; it stays the AtomicFile's, so a writer
    // that closes what it is given gets a dup().
    int Descriptor() const { return fd_; }

    // Appends bytes; throws FileError when they cannot all be written.
    void Write(std::string_view bytes);
    // Flushes the file to the disk and closes it; throws FileError when
    // that fails. Commit does this itself when it has not been done.
    void Finish();
    // Gives the file its name; throws FileError (and removes the temporary
    // file) when it cannot.
    void Commit();

private:
    [[noreturn]] void Fail(int error);
    void Discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    int pendingSlot_ = -1;
    bool committed_ = false;
};

// Writes content as the file path, whole or not at all, replacing a file or
// link of that name.
void ReplaceFile(const std::string& path, std::string_view content, mode_t mode);

} // namespace pelmora

#include "store/DataFileLock.h"

#include "base/Branding.h"
#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pelmora {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

DataFileLock::DataFileLock(const std::string& folder) : path_(folder + ProgramName + ".lock")
{
    for (;;) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            const int error = errno;
            struct stat named{};
            if (::lstat(path_.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
                obstacle_ = path_ + (S_ISLNK(named.st_mode) ? " is a symbolic link"
                                     : S_ISDIR(named.st_mode) ? " is a folder"
                                                              : " is not a regular file");
            else
                obstacle_ = WriteFailureReason(error);
            return;
        }
        int locked;
        while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat held{}, named{};
        if (locked == 0 && ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(held, named))
            return;
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        // The request before removed the file we waited on: the next one
        // locks the file that stands there now.
        if (locked != 0) {
            obstacle_ = WriteFailureReason(error);
            return;
        }
    }
}

DataFileLock::~DataFileLock() { Release(); }

void DataFileLock::Release()
{
    if (fd_ < 0) return;
    // Removed while still locked, so that a request that waited on this file
    // sees it is gone and locks a new one.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace pelmora

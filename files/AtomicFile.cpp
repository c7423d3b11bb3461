#include "files/AtomicFile.h"

#include "files/PendingFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <system_error>

namespace pelmora {

namespace {

constexpr int NameTries = 100;

// What a temporary file's name begins with: the folder of path, ".", the
// name and "."; six random letters or digits follow. Where the name is too
// long for the folder to take all that, as much of it is kept as fits (up
// to a character of UTF-8), so that a temporary file fits wherever its file
// does.
std::string TemporaryStem(const std::string& path)
{
    constexpr std::size_t Added = 8; // ".", "." and six letters
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = path.substr(0, nameStart);
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    std::string name = path.substr(nameStart);
    if (name.size() + Added > std::size_t(longest)) {
        std::size_t kept = std::size_t(longest) > Added ? std::size_t(longest) - Added : 0;
        while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
        name.resize(kept);
    }
    return folder + "." + name + ".";
}

// The stem and six random letters or digits.
std::string TemporaryName(const std::string& stem)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string name = stem;
    for (int i = 0; i < 6; ++i) name += Letters[pick(random)];
    return name;
}

int CloseChecked(int fd)
{
    // After close() fails with EINTR the descriptor is gone on Linux; the
    // data may not be, so the file is not trusted.
    return ::close(fd) == 0 ? 0 : errno;
}

} // namespace

std::string WriteFailureReason(int error)
{
    // A missing folder reads as such; the system's text names a file.
    if (error == ENOENT) return "No such folder";
    return std::generic_category().message(error);
}

FileError::FileError(const std::string& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + path + ": " + reason), path_(path), reason_(reason)
{
}

AtomicFile::AtomicFile(std::string path, mode_t mode) : path_(std::move(path))
{
    int error = 0;
    const std::string stem = TemporaryStem(path_);
    for (int i = 0; i < NameTries && fd_ < 0; ++i) {
        temporary_ = TemporaryName(stem);
        // Noted before it exists, so that a signal cannot find it unnoted.
        pendingSlot_ = AddPendingFile(temporary_);
        fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd_ >= 0) return;
        error = errno;
        RemovePendingFile(pendingSlot_);
        pendingSlot_ = -1;
        if (error != EEXIST) break;
    }
    temporary_.clear();
    throw FileError(path_, WriteFailureReason(error));
}

AtomicFile::~AtomicFile()
{
    if (!committed_) Discard();
}

void AtomicFile::Discard()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
    temporary_.clear();
}

void AtomicFile::Fail(int error)
{
    Discard();
    throw FileError(path_, WriteFailureReason(error));
}

void AtomicFile::Write(std::string_view bytes)
{
    if (fd_ < 0) Fail(EBADF);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(std::size_t(n));
    }
}

void AtomicFile::Finish()
{
    if (fd_ < 0) {
        if (temporary_.empty()) Fail(EBADF); // discarded after an error
        return;                              // finished before
    }
    // A file system without fsync for this file (EINVAL) has nothing to flush.
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
    const int closed = CloseChecked(fd_);
    fd_ = -1;
    if (closed != 0) Fail(closed);
}

void AtomicFile::Commit()
{
    Finish();
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
    committed_ = true;
    RemovePendingFile(pendingSlot_);
    pendingSlot_ = -1;
}

void ReplaceFile(const std::string& path, std::string_view content, mode_t mode)
{
    AtomicFile file(path, mode);
    file.Write(content);
    file.Commit();
}

} // namespace pelmora

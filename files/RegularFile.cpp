#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pelmora {

namespace {

ReadError SystemError(int error) { return ReadError(std::generic_category().message(error)); }

// Closes the descriptor however the reading ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::string ReadRegularFile(const std::string& path, std::size_t most)
{
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw SystemError(errno);
    struct stat status{};
    if (::fstat(file.fd, &status) != 0) throw SystemError(errno);
    if (S_ISDIR(status.st_mode)) throw ReadError("it is a folder");
    if (!S_ISREG(status.st_mode)) throw ReadError("it is not a regular file");
    const ReadError tooLarge("it is larger than " + std::to_string(most >> 20) + " MB");
    if (std::size_t(status.st_size) > most) throw tooLarge;

    // Read to its end, which a file that grows meanwhile may push beyond the
    // limit. What lies past the size the file had is read through a small
    // buffer of its own, so that the text of a file that does not grow takes
    // exactly its size.
    std::string content(std::size_t(status.st_size), '\0');
    std::size_t length = 0;
    char probe[4096];
    for (;;) {
        const bool full = length == content.size();
        char* into = full ? probe : content.data() + length;
        const std::size_t room = full ? sizeof probe : content.size() - length;
        const ssize_t n = ::read(file.fd, into, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw SystemError(errno);
        if (n == 0) break;
        if (full) content.append(probe, std::size_t(n));
        length += std::size_t(n);
        if (length > most) throw tooLarge;
    }
    content.resize(length);
    return content;
}

} // namespace pelmora

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace pelmora {

// A file that could not be read: what() is why ("No such file or
// directory", "it is a folder", "it is not a regular file", "it is larger
// than 256 MB" ...).
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a regular file, read to its end. Throws ReadError when the
// file cannot be opened or read, and, before reading any of it, when it is
// not a regular file (a folder, a pipe, a device) or is larger than most
// bytes, a whole number of megabytes; a file that grows beyond them while it
// is read is refused too. The file is opened without blocking, so that a
// pipe with no writer does not hold the program.
std::string ReadRegularFile(const std::string& path, std::size_t most);

} // namespace pelmora

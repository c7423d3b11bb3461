#pragma once

#include <cstddef>
#include <string>

namespace pelmora {

// Larger than any real return: a file beyond it is refused unread.
inline constexpr std::size_t MaxReturnFileBytes = std::size_t{256} << 20;

// The bytes of a return file, read as files/RegularFile.h reads a regular
// file of at most MaxReturnFileBytes. Throws PelmoraError("Cannot open file
// "PATH": REASON.") when the file cannot be opened or read, and, before
// reading any of it, when it is not a regular file (a folder, a pipe, a
// device) or is larger than MaxReturnFileBytes.
std::string ReadReturnFile(const std::string& path);

} // namespace pelmora

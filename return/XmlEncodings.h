#pragma once

#include "return/XmlConformance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// A source as UTF-8 text, or as much of it as could be read and the fault
// where the reading stopped.
struct Utf8Source {
    std::string text;
    std::optional<ConformanceFault> fault;
};

// Reads a source in the encoding its bytes and its XML declaration give it.
// A byte order mark, or a first character "<" written in two or four bytes,
// makes it UTF-16 or UTF-32, little- or big-endian; any other source is
// UTF-8, unless it begins with an XML declaration that names a single-byte
// encoding the program reads: ISO-8859-1, windows-1252, ISO-8859-15 or
// US-ASCII, by any of their registered names ("latin1", "cp1252", "Latin9",
// "l9" ...). A declaration that names an encoding the program does not read
// is a fault at the name ("Unsupported encoding 'EBCDIC-US'"); so is a code
// unit or byte that is no character (an unpaired surrogate, a unit cut by
// the end, beyond U+10FFFF, a byte of US-ASCII above 127), with the fault at
// the end of the text read before it. UTF-8 keeps its byte order mark; the
// other encodings' mark is dropped.
Utf8Source ReadAsUtf8(std::string source);

// Appends a character to UTF-8 text.
void AppendUtf8(std::string& text, std::uint32_t c);

} // namespace pelmora

#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// What the XML parser lets through and a conforming parser refuses.
struct ConformanceFault {
    std::size_t offset; // of the offending byte in the source
    std::string reason;
};

// A source the parser read in another encoding (UTF-16, UTF-32, Latin-1)
// as UTF-8, without its byte order mark. A code unit that is no character
// (an unpaired surrogate, a cut unit, beyond U+10FFFF) ends the text there,
// with the fault at the end of what was converted.
struct Utf8Source {
    std::string text;
    std::optional<ConformanceFault> fault;
};
Utf8Source AsUtf8(std::string_view source, pugi::xml_encoding encoding);

// Whether a source declares the encoding windows-1252 (also written
// "cp1252"), which the parser does not know, in an XML declaration at its
// very start (so without a byte order mark).
bool DeclaresWindows1252(std::string_view source);

// A windows-1252 source as UTF-8; the five bytes the code page leaves
// unassigned stand for the control characters of their value, as Windows
// converts them.
std::string Windows1252AsUtf8(std::string_view source);

// The first fault of a UTF-8 source that the parser has accepted: a byte
// sequence that is not UTF-8 (overlong forms and surrogates included), a
// character XML does not allow (control characters, NUL, U+FFFE, U+FFFF),
// a character reference to one, an "&" that starts no reference, or a
// reference to an entity other than the five predefined ones.
std::optional<ConformanceFault> FindConformanceFault(std::string_view source);

// Removes every text node that holds only white space, whether written as
// raw white space (which the parser drops itself) or as character
// references ("&#10;").
void DropWhiteSpaceText(pugi::xml_node node);

} // namespace pelmora

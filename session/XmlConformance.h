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

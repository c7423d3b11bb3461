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
// character XML does not allow (control characters, U+FFFE, U+FFFF), a NUL
// byte, a character reference to one, an "&" that starts no reference, a
// reference to an entity other than the five predefined ones; a second
// root element, text outside the root element, an attribute given twice in
// one tag (under one name, or under two prefixes of one namespace), a "<"
// in an attribute value, "]]>" in text, "--" inside a comment, an XML
// declaration after the start, a document type declaration after the root
// element or a second one; a name of more than one colon, or of a colon at
// either end, a namespace prefix that no enclosing element declares, an
// element of the prefix "xmlns", a declaration of the prefix "xmlns", of the
// prefix "xml" to any namespace but its own, of either's namespace to
// another prefix or as the default, and of a prefix to the empty name.
// Names a value in its reason cut to a few hundred characters. Takes time
// in proportion to the source, however many attributes or prefixes one
// element has. (A string, for the NUL that ends it.)
std::optional<ConformanceFault> FindConformanceFault(const std::string& source);

// The fault of a source that the parser could not read at offset, when a
// NUL byte stands before the end of that line ("NUL byte"): the parser stops
// reading at a NUL as at the end of the text, and the fault it finds then
// (an element not closed, a tag cut short) may stand a little before it.
// nullopt for a source without such a NUL.
std::optional<ConformanceFault> NulByteFault(std::string_view source, std::size_t offset);

// Removes every text node that holds only white space, whether written as
// raw white space (which the parser drops itself) or as character
// references ("&#10;").
void DropWhiteSpaceText(pugi::xml_node node);

} // namespace pelmora

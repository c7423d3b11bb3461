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

// A source that declares, in an XML declaration at its very start (so
// without a byte order mark), a single-byte encoding the parser does not
// know, as UTF-8: windows-1252 (also written "cp1252") and ISO-8859-15
// ("ISO_8859-15", "latin-9"). nullopt for a source that declares none of
// them.
std::optional<std::string> SingleByteAsUtf8(std::string_view source);

// The first fault of a UTF-8 source that the parser has accepted: a byte
// sequence that is not UTF-8 (overlong forms and surrogates included), a
// character XML does not allow (control characters, NUL, U+FFFE, U+FFFF),
// a character reference to one, an "&" that starts no reference, a
// reference to an entity other than the five predefined ones; a second
// root element, text outside the root element, an attribute given twice in
// one tag (under one name, or under two prefixes of one namespace), a "<"
// in an attribute value, "]]>" in text, "--" inside a comment, an XML
// declaration after the start, a document type declaration after the root
// element or a second one, a namespace prefix that no enclosing element
// declares.
std::optional<ConformanceFault> FindConformanceFault(std::string_view source);

// Removes every text node that holds only white space, whether written as
// raw white space (which the parser drops itself) or as character
// references ("&#10;").
void DropWhiteSpaceText(pugi::xml_node node);

} // namespace pelmora

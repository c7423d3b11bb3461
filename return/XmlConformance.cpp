#include "return/XmlConformance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pelmora {

namespace {

bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Reads one UTF-8 character at i and moves i past it; nullopt for a byte
// sequence that is not the shortest UTF-8 form of a Unicode scalar value.
std::optional<std::uint32_t> NextCharacter(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length;
    std::uint32_t c, least;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += length;
    return c;
}

// A reference that starts with "&" at i, in text or an attribute value.
std::optional<std::string> ReferenceFault(std::string_view s, std::size_t i)
{
    const std::size_t end = s.find(';', i);
    if (end == std::string_view::npos) return "Unescaped '&' that starts no reference";
    const std::string_view body = s.substr(i + 1, end - i - 1);
    if (body.empty()) return "Unescaped '&' that starts no reference";
    if (body.front() != '#') {
        for (std::string_view predefined : {"amp", "lt", "gt", "quot", "apos"})
            if (body == predefined) return std::nullopt;
        for (char c : body)
            if (!(c == '_' || c == ':' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                  (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80))
                return "Unescaped '&' that starts no reference";
        return "Undefined entity '&" + std::string(body) + ";'";
    }
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return "Invalid character reference";
    std::uint32_t c = 0;
    for (char d : digits) {
        int v;
        if (d >= '0' && d <= '9') v = d - '0';
        else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
        else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
        else return "Invalid character reference";
        c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
        if (c > 0x10FFFF) return "Character reference to a character XML does not allow";
    }
    if (!IsXmlChar(c)) return "Character reference to a character XML does not allow";
    return std::nullopt;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

constexpr std::string_view XmlBlanks = " \t\r\n";

bool IsXmlBlank(char c) { return XmlBlanks.find(c) != std::string_view::npos; }

void AppendUtf8(std::string& text, std::uint32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// An attribute value as the application reads it: its references
// replaced by their characters and the blanks written as such made spaces.
// The value has passed the check of its references.
std::string ValueText(std::string_view raw)
{
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            text += IsXmlBlank(raw[i]) ? ' ' : raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        const std::string_view body = raw.substr(i + 1, end - i - 1);
        i = end;
        if (body.front() == '#') {
            const bool hex = body.size() > 1 && body[1] == 'x';
            std::uint32_t c = 0;
            for (char d : body.substr(hex ? 2 : 1))
                c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
            AppendUtf8(text, c);
            continue;
        }
        constexpr std::pair<std::string_view, char> Predefined[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [name, character] : Predefined)
            if (body == name) text += character;
    }
    return text;
}

// Walks a source the parser has accepted, for what a conforming parser
// refuses besides. References are checked in text and in attribute values:
// comments, character data sections and processing instructions hold none,
// and the document type declaration is passed over as the parser passes
// over it. Elements are counted and their namespace prefixes followed, so
// that a second root element, text outside the root and a prefix no
// element declares are found.
class Scanner {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    std::optional<ConformanceFault> Run()
    {
        if (Starts("\xEF\xBB\xBF")) i_ += 3; // the byte order mark
        const std::size_t start = i_;
        while (i_ < s_.size()) {
            std::optional<ConformanceFault> fault;
            if (Starts("<!--")) {
                fault = Comment();
            } else if (Starts("<![CDATA[")) {
                if (depth_ == 0) return ConformanceFault{i_, "Text outside the root element"};
                fault = SkipTo("]]>");
            } else if (Starts("<?")) {
                fault = ProcessingInstruction(i_ == start);
            } else if (Starts("<!")) {
                fault = DocumentType();
            } else if (Starts("</")) {
                fault = EndTag();
            } else if (s_[i_] == '<') {
                fault = StartTag();
            } else {
                fault = Text();
            }
            if (fault) return fault;
        }
        return std::nullopt;
    }

private:
    bool Starts(std::string_view what) const { return s_.substr(i_, what.size()) == what; }

    // Checks the character at i_ and moves past it; an "&" is checked as a
    // reference where references are read.
    std::optional<ConformanceFault> Character(bool references)
    {
        const std::size_t at = i_;
        if (references && s_[i_] == '&')
            if (auto reason = ReferenceFault(s_, i_)) return ConformanceFault{at, *reason};
        const std::optional<std::uint32_t> c = NextCharacter(s_, i_);
        if (!c) return ConformanceFault{at, "Invalid UTF-8 byte sequence"};
        if (!IsXmlChar(*c)) return ConformanceFault{at, "Character XML does not allow"};
        return std::nullopt;
    }

    std::optional<ConformanceFault> Text()
    {
        const std::size_t at = i_;
        if (depth_ > 0 && Starts("]]>")) return ConformanceFault{at, "Unescaped ']]>' in text"};
        if (auto f = Character(depth_ > 0)) return f;
        if (depth_ == 0 && !IsXmlBlank(s_[at])) return ConformanceFault{at, "Text outside the root element"};
        return std::nullopt;
    }

    std::optional<ConformanceFault> SkipTo(std::string_view end)
    {
        while (i_ < s_.size() && !Starts(end))
            if (auto f = Character(false)) return f;
        i_ = std::min(s_.size(), i_ + end.size());
        return std::nullopt;
    }

    // "--" ends a comment, and only as its last two characters.
    std::optional<ConformanceFault> Comment()
    {
        i_ += 4;
        while (i_ < s_.size() && !Starts("--"))
            if (auto f = Character(false)) return f;
        if (i_ < s_.size() && !Starts("-->")) return ConformanceFault{i_, "'--' inside a comment"};
        i_ = std::min(s_.size(), i_ + 3);
        return std::nullopt;
    }

    // The XML declaration, a processing instruction of the target "xml",
    // stands at the very start or nowhere.
    std::optional<ConformanceFault> ProcessingInstruction(bool atStart)
    {
        const std::size_t at = i_;
        i_ += 2;
        const std::size_t targetEnd = std::min(s_.find_first_of(" \t\r\n?", i_), s_.size());
        if (!atStart && SameLetters(s_.substr(i_, targetEnd - i_), "xml"))
            return ConformanceFault{at, "XML declaration after the start of the file"};
        return SkipTo("?>");
    }

    // The document type declaration stands once, before the root element.
    std::optional<ConformanceFault> DocumentType()
    {
        if (rootSeen_) return ConformanceFault{i_, "Document type declaration after the root element"};
        if (documentTypeSeen_) return ConformanceFault{i_, "More than one document type declaration"};
        documentTypeSeen_ = true;
        return SkipDocumentType();
    }

    std::optional<ConformanceFault> SkipDocumentType()
    {
        int depth = 0;
        char quote = 0;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (auto f = Character(false)) return f;
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                break;
            }
        }
        return std::nullopt;
    }

    void SkipBlanks()
    {
        while (i_ < s_.size() && IsXmlBlank(s_[i_])) ++i_;
    }

    // A name of an element or attribute, from i_ to a blank, "=", "/" or ">".
    std::optional<ConformanceFault> Name(std::string_view& name)
    {
        const std::size_t at = i_;
        while (i_ < s_.size() && !IsXmlBlank(s_[i_]) && s_[i_] != '=' && s_[i_] != '/' && s_[i_] != '>')
            if (auto f = Character(false)) return f;
        name = s_.substr(at, i_ - at);
        return std::nullopt;
    }

    std::optional<ConformanceFault> StartTag()
    {
        const std::size_t at = i_;
        if (depth_ == 0 && rootSeen_) return ConformanceFault{at, "More than one root element"};
        rootSeen_ = true;
        ++i_;
        std::string_view element;
        if (auto f = Name(element)) return f;
        struct Attribute {
            std::size_t at;
            std::string_view name;
            std::string_view value; // as written, references unread
        };
        std::vector<Attribute> attributes;
        scopes_.push_back(declared_.size());
        bool empty = false;
        for (;;) {
            SkipBlanks();
            if (i_ >= s_.size() || Starts(">") || Starts("/>")) {
                empty = Starts("/>");
                i_ = std::min(s_.size(), i_ + (empty ? 2 : 1));
                break;
            }
            Attribute attribute{i_, {}, {}};
            if (auto f = Name(attribute.name)) return f;
            for (const Attribute& before : attributes)
                if (before.name == attribute.name)
                    return ConformanceFault{attribute.at, "Duplicate attribute '" + std::string(attribute.name) + "'"};
            if (auto f = AttributeValue(attribute.value)) return f;
            attributes.push_back(attribute);
            if (attribute.name.starts_with("xmlns:"))
                declared_.push_back({attribute.name.substr(6), ValueText(attribute.value)});
        }
        if (auto f = PrefixFault(at + 1, element)) return f;
        for (const Attribute& attribute : attributes)
            if (auto f = PrefixFault(attribute.at, attribute.name)) return f;
        // Two prefixes of one namespace make one attribute of two names.
        for (std::size_t k = 0; k < attributes.size(); ++k)
            for (std::size_t j = 0; j < k; ++j)
                if (SameQualifiedName(attributes[j].name, attributes[k].name))
                    return ConformanceFault{attributes[k].at, "Duplicate attribute '" + std::string(attributes[k].name) +
                                                                  "', whose prefix names the namespace of '" +
                                                                  std::string(attributes[j].name) + "'"};
        if (empty) {
            EndScope();
        } else {
            ++depth_;
        }
        return std::nullopt;
    }

    // From the "=" after an attribute's name to past its closing quotation
    // mark; the value is what stands between the marks.
    std::optional<ConformanceFault> AttributeValue(std::string_view& value)
    {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == '=') ++i_;
        SkipBlanks();
        if (i_ >= s_.size()) return std::nullopt;
        const char quote = s_[i_++];
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != quote) {
            if (s_[i_] == '<') return ConformanceFault{i_, "Unescaped '<' in an attribute value"};
            if (auto f = Character(true)) return f;
        }
        value = s_.substr(start, i_ - start);
        ++i_;
        return std::nullopt;
    }

    std::optional<ConformanceFault> EndTag()
    {
        while (i_ < s_.size() && s_[i_] != '>')
            if (auto f = Character(false)) return f;
        ++i_;
        if (depth_ > 0) {
            --depth_;
            EndScope();
        }
        return std::nullopt;
    }

    // The prefixes an element declares hold for it and what it holds.
    void EndScope()
    {
        declared_.resize(scopes_.back());
        scopes_.pop_back();
    }

    // The namespace of a prefix where the scanner stands, innermost
    // declaration first; nullopt for one that no element declares.
    std::optional<std::string> NamespaceOf(std::string_view prefix) const
    {
        if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
        if (prefix == "xmlns") return "http://www.w3.org/2000/xmlns/";
        for (auto declared = declared_.rbegin(); declared != declared_.rend(); ++declared)
            if (declared->prefix == prefix) return declared->name;
        return std::nullopt;
    }

    std::optional<ConformanceFault> PrefixFault(std::size_t at, std::string_view name) const
    {
        const std::size_t colon = name.find(':');
        if (colon == std::string_view::npos || NamespaceOf(name.substr(0, colon))) return std::nullopt;
        return ConformanceFault{at, "Undeclared namespace prefix '" + std::string(name.substr(0, colon)) + "'"};
    }

    // Two prefixed names of one local name whose prefixes name one
    // namespace; unprefixed names stand in no namespace.
    bool SameQualifiedName(std::string_view a, std::string_view b) const
    {
        const std::size_t colonA = a.find(':'), colonB = b.find(':');
        if (colonA == std::string_view::npos || colonB == std::string_view::npos) return false;
        return a.substr(colonA) == b.substr(colonB) && NamespaceOf(a.substr(0, colonA)) == NamespaceOf(b.substr(0, colonB));
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::size_t depth_ = 0; // elements open at i_
    bool rootSeen_ = false;
    bool documentTypeSeen_ = false;
    struct Declared {
        std::string_view prefix;
        std::string name; // of the namespace
    };
    std::vector<Declared> declared_; // the prefixes declared at i_, innermost last
    std::vector<std::size_t> scopes_;        // for each open element, the size of declared_ before it
};

// A single-byte encoding the parser does not know: the names a declaration
// gives it by, and the characters of its bytes 0x80 to 0xFF (the bytes below
// stand for the character of their value).
struct SingleByteEncoding {
    std::array<std::string_view, 3> names; // empty where it has fewer
    std::array<std::uint16_t, 128> high;
};

// Latin-1 with the given bytes changed.
constexpr std::array<std::uint16_t, 128> Latin1With(std::initializer_list<std::pair<std::uint8_t, std::uint16_t>> changes)
{
    std::array<std::uint16_t, 128> high{};
    for (std::size_t i = 0; i < high.size(); ++i) high[i] = static_cast<std::uint16_t>(0x80 + i);
    for (const auto& [byte, character] : changes) high[byte - 0x80] = character;
    return high;
}

// Windows-1252 leaves five bytes unassigned; they stand for the control
// characters of their value, as Windows converts them.
const SingleByteEncoding SingleByteEncodings[] = {
    {{"windows-1252", "cp1252"},
     Latin1With({{0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
                 {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
                 {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
                 {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
                 {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}})},
    {{"ISO-8859-15", "ISO_8859-15", "latin-9"},
     Latin1With({{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D}, {0xB8, 0x017E}, {0xBC, 0x0152},
                 {0xBD, 0x0153}, {0xBE, 0x0178}})},
};

// The value of the pseudo-attribute "encoding" of the XML declaration that
// opens a source; empty without one.
std::string_view DeclaredEncoding(std::string_view source)
{
    if (source.substr(0, 5) != "<?xml" || source.size() < 6 || XmlBlanks.find(source[5]) == std::string_view::npos)
        return {};
    const std::string_view declaration = source.substr(0, source.find("?>"));
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return {};
    at = declaration.find_first_not_of(XmlBlanks, at + 8);
    if (at == std::string_view::npos || declaration[at] != '=') return {};
    at = declaration.find_first_not_of(XmlBlanks, at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    const std::size_t end = declaration.find(declaration[at], at + 1);
    if (end == std::string_view::npos) return {};
    return declaration.substr(at + 1, end - at - 1);
}

bool IsWhiteSpace(std::string_view text)
{
    return text.find_first_not_of(XmlBlanks) == std::string_view::npos;
}

} // namespace

Utf8Source AsUtf8(std::string_view source, pugi::xml_encoding encoding)
{
    const bool utf16 = encoding == pugi::encoding_utf16_le || encoding == pugi::encoding_utf16_be;
    const bool utf32 = encoding == pugi::encoding_utf32_le || encoding == pugi::encoding_utf32_be;
    const std::size_t unit = utf16 ? 2 : utf32 ? 4 : 1;
    const bool bigEndian = encoding == pugi::encoding_utf16_be || encoding == pugi::encoding_utf32_be;
    const auto unitAt = [&](std::size_t i) {
        std::uint32_t c = 0;
        for (std::size_t k = 0; k < unit; ++k)
            c |= static_cast<std::uint32_t>(static_cast<unsigned char>(source[i + k])) << (8 * (bigEndian ? unit - 1 - k : k));
        return c;
    };
    const auto isHigh = [](std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](std::uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; };

    Utf8Source out;
    const auto fault = [&] {
        out.fault = ConformanceFault{out.text.size(), utf16 ? "Invalid UTF-16 byte sequence" : "Invalid UTF-32 byte sequence"};
        return out;
    };
    for (std::size_t i = 0; i < source.size();) {
        if (i + unit > source.size()) return fault();
        std::uint32_t c = unitAt(i);
        i += unit;
        if (utf16 && isHigh(c)) {
            if (i + unit > source.size() || !isLow(unitAt(i))) return fault();
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i) - 0xDC00);
            i += unit;
        } else if ((utf16 || utf32) && (isLow(c) || isHigh(c) || c > 0x10FFFF)) {
            return fault();
        }
        if (i == unit && c == 0xFEFF) continue; // the byte order mark
        AppendUtf8(out.text, c);
    }
    return out;
}

std::optional<std::string> SingleByteAsUtf8(std::string_view source)
{
    const std::string_view declared = DeclaredEncoding(source);
    for (const SingleByteEncoding& encoding : SingleByteEncodings)
        for (const std::string_view name : encoding.names)
            if (!name.empty() && SameLetters(declared, name)) {
                std::string text;
                text.reserve(source.size());
                for (const char byte : source) {
                    const auto c = static_cast<unsigned char>(byte);
                    AppendUtf8(text, c < 0x80 ? c : encoding.high[c - 0x80]);
                }
                return text;
            }
    return std::nullopt;
}

std::optional<ConformanceFault> FindConformanceFault(std::string_view source)
{
    return Scanner(source).Run();
}

void DropWhiteSpaceText(pugi::xml_node node)
{
    // Walked without recursion: a hostile file may nest elements deeply.
    std::vector<pugi::xml_node> blank;
    for (pugi::xml_node current = node.first_child(); current;) {
        if (current.type() == pugi::node_pcdata && IsWhiteSpace(current.value())) blank.push_back(current);
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        current = current == node ? pugi::xml_node{} : current.next_sibling();
    }
    for (pugi::xml_node text : blank) text.parent().remove_child(text);
}

} // namespace pelmora

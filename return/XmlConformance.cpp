#include "return/XmlConformance.h"

#include "files/ShownText.h"
#include "return/XmlEncodings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace pelmora {

namespace {

constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XmlnsNamespace = "http://www.w3.org/2000/xmlns/";

bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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

int DigitValue(char d, bool hex)
{
    if (d >= '0' && d <= '9') return d - '0';
    if (hex && d >= 'a' && d <= 'f') return d - 'a' + 10;
    if (hex && d >= 'A' && d <= 'F') return d - 'A' + 10;
    return -1;
}

bool IsAsciiLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsEntityNameByte(char c)
{
    return IsAsciiLetterOrDigit(c) || c == '_' || c == ':' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// A reference that starts with "&" at i, in text or an attribute value. It
// runs to the first byte that cannot stand in it, which must be its ";".
std::optional<std::string> ReferenceFault(std::string_view s, std::size_t i)
{
    std::size_t end = i + 1;
    if (end < s.size() && s[end] == '#') {
        const bool hex = end + 1 < s.size() && s[end + 1] == 'x';
        const std::size_t digits = end + (hex ? 2 : 1);
        for (end = digits; end < s.size() && IsAsciiLetterOrDigit(s[end]);) ++end;
        if (end == digits || end == s.size() || s[end] != ';') return "Invalid character reference";
        std::uint32_t c = 0;
        for (const char d : s.substr(digits, end - digits)) {
            const int v = DigitValue(d, hex);
            if (v < 0) return "Invalid character reference";
            c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
            if (c > 0x10FFFF) return "Character reference to a character XML does not allow";
        }
        if (!IsXmlChar(c)) return "Character reference to a character XML does not allow";
        return std::nullopt;
    }
    while (end < s.size() && IsEntityNameByte(s[end])) ++end;
    if (end == i + 1 || end == s.size() || s[end] != ';') return "Unescaped '&' that starts no reference";
    const std::string_view name = s.substr(i + 1, end - i - 1);
    for (const std::string_view predefined : {"amp", "lt", "gt", "quot", "apos"})
        if (name == predefined) return std::nullopt;
    return "Undefined entity '&" + QuotedValue(name) + ";'";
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
            for (char d : body.substr(hex ? 2 : 1)) c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(DigitValue(d, hex));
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

// What keeps a tag's declaration of a prefix (empty: of the default
// namespace) to a namespace from standing.
std::optional<std::string> DeclarationFault(std::string_view prefix, std::string_view name)
{
    const std::string to = prefix.empty() ? "declared as the default namespace"
                                          : "bound to the prefix '" + QuotedValue(prefix) + "'";
    if (prefix == "xmlns") return "Reserved prefix 'xmlns' declared";
    if (prefix == "xml") {
        if (name == XmlNamespace) return std::nullopt;
        return "Prefix 'xml' bound to a namespace other than its own";
    }
    if (name == XmlNamespace) return "Namespace of the prefix 'xml' " + to;
    if (name == XmlnsNamespace) return "Namespace of the prefix 'xmlns' " + to;
    if (!prefix.empty() && name.empty()) return "Empty namespace name for the prefix '" + QuotedValue(prefix) + "'";
    return std::nullopt;
}

// The bytes a scan stops at: those that need a closer look (the controls
// but the blanks, NUL among them, and every byte of a character beyond
// ASCII) and the given ones. Every other byte is a character XML allows that
// means nothing where the scan stands.
using Stops = std::array<bool, 256>;

constexpr Stops StopsAt(std::string_view specials)
{
    Stops stops{};
    for (std::size_t b = 0; b < stops.size(); ++b) stops[b] = b >= 0x80 || (b < 0x20 && !IsXmlBlank(char(b)));
    for (const char c : specials) stops[static_cast<unsigned char>(c)] = true;
    return stops;
}

constexpr Stops TextStops = StopsAt("<&]");
constexpr Stops NameStops = StopsAt(" \t\r\n=/>:");
constexpr Stops DoubleQuotedStops = StopsAt("\"<&");
constexpr Stops SingleQuotedStops = StopsAt("'<&");
constexpr Stops CommentStops = StopsAt("-");
constexpr Stops CharacterDataStops = StopsAt("]");
constexpr Stops InstructionStops = StopsAt("?");
constexpr Stops TagEndStops = StopsAt(">");

constexpr std::uint32_t None = ~std::uint32_t{0};

// A name of an element or attribute as written, with its first colon.
struct Name {
    std::string_view text;
    std::size_t colon = std::string_view::npos;
    bool qualified = true; // of at most one colon, between a prefix and a local name

    std::string_view Prefix() const { return text.substr(0, colon); }
};

// Walks a source the parser has accepted, for what a conforming parser
// refuses besides. References are checked in text and in attribute values:
// comments, character data sections and processing instructions hold none,
// and the document type declaration is passed over as the parser passes
// over it. Elements are counted and their namespace prefixes followed, so
// that a second root element, text outside the root and a prefix no
// element declares are found.
//
// It costs no more than the parse before it: runs of bytes that need no
// closer look are passed over against a table, up to the NUL that ends the
// source's string; a tag of no attributes is checked in a few steps; the
// attributes of a tag are compared sorted and the prefixes looked up in a
// sorted map (no names chosen to collide in a hash make either slow), so
// that a tag of many costs little more than its length.
class Scanner {
public:
    explicit Scanner(const std::string& s) : s_(s) {}

    std::optional<ConformanceFault> Run()
    {
        if (s_.starts_with("\xEF\xBB\xBF")) i_ = 3; // the byte order mark
        const std::size_t start = i_;
        while (i_ < s_.size()) {
            const char next = s_.data()[i_ + 1]; // the string's NUL at its end
            bool passed;
            if (s_[i_] != '<') {
                passed = depth_ > 0 ? Text() : Outside();
            } else if (next == '/') {
                passed = EndTag();
            } else if (next == '?') {
                passed = ProcessingInstruction(i_ == start);
            } else if (next != '!') {
                passed = StartTag();
            } else if (Starts("<!--")) {
                passed = Comment();
            } else if (Starts("<![CDATA[")) {
                if (depth_ == 0) return ConformanceFault{i_, "Text outside the root element"};
                i_ += 9;
                passed = SkipTo("]]>", CharacterDataStops);
            } else {
                passed = DocumentType();
            }
            if (!passed) return std::move(fault_);
        }
        return std::nullopt;
    }

private:
    struct Attribute {
        std::size_t at;
        Name name;
        std::string_view value; // as written, references unread
    };

    bool Fail(std::size_t at, std::string reason)
    {
        fault_ = ConformanceFault{at, std::move(reason)};
        return false;
    }

    bool Starts(std::string_view what) const { return s_.compare(i_, what.size(), what) == 0; }

    // Moves i_ to the next byte of stops, at the latest to the NUL that ends
    // the string; four bytes a step.
    void Skip(const Stops& stops)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(s_.data()) + i_;
        for (;; p += 4) {
            if (stops[p[0]]) break;
            if (stops[p[1]]) {
                p += 1;
                break;
            }
            if (stops[p[2]]) {
                p += 2;
                break;
            }
            if (stops[p[3]]) {
                p += 3;
                break;
            }
        }
        i_ = static_cast<std::size_t>(p - reinterpret_cast<const unsigned char*>(s_.data()));
    }

    void SkipBlanks()
    {
        while (IsXmlBlank(s_.data()[i_])) ++i_;
    }

    // Checks the character at i_ and moves past it; an "&" is checked as a
    // reference where references are read.
    bool Character(bool references)
    {
        const std::size_t at = i_;
        if (references && s_[i_] == '&')
            if (auto reason = ReferenceFault(s_, i_)) return Fail(at, std::move(*reason));
        const std::optional<std::uint32_t> c = NextCharacter(s_, i_);
        if (!c) return Fail(at, "Invalid UTF-8 byte sequence");
        if (*c == 0) return Fail(at, "NUL byte");
        if (!IsXmlChar(*c)) return Fail(at, "Character XML does not allow");
        return true;
    }

    // Text inside the root element, up to the next "<".
    bool Text()
    {
        for (;;) {
            Skip(TextStops);
            if (i_ >= s_.size() || s_[i_] == '<') return true;
            if (s_[i_] != ']') {
                if (!Character(true)) return false;
            } else if (Starts("]]>")) {
                return Fail(i_, "Unescaped ']]>' in text");
            } else {
                ++i_;
            }
        }
    }

    // Before and after the root element, blanks only.
    bool Outside()
    {
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] == '<') return true;
        const std::size_t at = i_;
        if (!Character(false)) return false;
        return Fail(at, "Text outside the root element");
    }

    // Past the next end, every character on the way checked.
    bool SkipTo(std::string_view end, const Stops& stops)
    {
        for (;;) {
            Skip(stops);
            if (i_ >= s_.size()) return true;
            if (Starts(end)) {
                i_ += end.size();
                return true;
            }
            if (!Character(false)) return false;
        }
    }

    // "--" ends a comment, and only as its last two characters.
    bool Comment()
    {
        i_ += 4;
        for (;;) {
            Skip(CommentStops);
            if (i_ >= s_.size()) return true;
            if (Starts("--")) {
                if (!Starts("-->")) return Fail(i_, "'--' inside a comment");
                i_ += 3;
                return true;
            }
            if (!Character(false)) return false;
        }
    }

    // The XML declaration, a processing instruction of the target "xml",
    // stands at the very start or nowhere.
    bool ProcessingInstruction(bool atStart)
    {
        const std::size_t at = i_;
        i_ += 2;
        const std::string_view target =
            std::string_view(s_).substr(i_, std::min(s_.find_first_of(" \t\r\n?", i_), s_.size()) - i_);
        const auto lower = [](char c) { return static_cast<char>(c | 0x20); };
        if (!atStart && target.size() == 3 && lower(target[0]) == 'x' && lower(target[1]) == 'm' && lower(target[2]) == 'l')
            return Fail(at, "XML declaration after the start of the file");
        return SkipTo("?>", InstructionStops);
    }

    // The document type declaration stands once, before the root element.
    bool DocumentType()
    {
        if (rootSeen_) return Fail(i_, "Document type declaration after the root element");
        if (documentTypeSeen_) return Fail(i_, "More than one document type declaration");
        documentTypeSeen_ = true;
        int depth = 0;
        char quote = 0;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (!Character(false)) return false;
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
        return true;
    }

    // A name of an element or attribute, from i_ to a blank, "=", "/" or ">".
    bool ReadName(Name& name)
    {
        const std::size_t at = i_;
        for (;;) {
            Skip(NameStops);
            const char c = s_.data()[i_];
            if (i_ >= s_.size() || IsXmlBlank(c) || c == '=' || c == '/' || c == '>') break;
            if (c != ':') {
                if (!Character(false)) return false;
                continue;
            }
            if (name.colon == std::string_view::npos) name.colon = i_ - at;
            else name.qualified = false;
            ++i_;
        }
        name.text = std::string_view(s_).substr(at, i_ - at);
        name.qualified = name.qualified && name.colon != 0 && name.colon + 1 != name.text.size();
        return true;
    }

    // From the "=" after an attribute's name to past its closing quotation
    // mark; the value is what stands between the marks.
    bool AttributeValue(std::string_view& value)
    {
        SkipBlanks();
        if (s_.data()[i_] == '=') ++i_;
        SkipBlanks();
        if (i_ >= s_.size()) return true;
        const char quote = s_[i_++];
        const Stops& stops = quote == '"' ? DoubleQuotedStops : SingleQuotedStops;
        const std::size_t start = i_;
        for (;;) {
            Skip(stops);
            if (i_ >= s_.size() || s_[i_] == quote) break;
            if (s_[i_] == '<') return Fail(i_, "Unescaped '<' in an attribute value");
            if (!Character(true)) return false;
        }
        value = std::string_view(s_).substr(start, i_ - start);
        i_ = std::min(s_.size(), i_ + 1);
        return true;
    }

    bool StartTag()
    {
        const std::size_t at = i_;
        if (depth_ == 0 && rootSeen_) return Fail(at, "More than one root element");
        rootSeen_ = true;
        ++i_;
        Name element;
        if (!ReadName(element)) return false;
        attributes_.clear();
        bool empty = false;
        for (;;) {
            SkipBlanks();
            if (i_ >= s_.size() || s_[i_] == '>' || Starts("/>")) {
                empty = Starts("/>");
                i_ = std::min(s_.size(), i_ + (empty ? 2 : 1));
                break;
            }
            Attribute attribute{i_, {}, {}};
            if (!ReadName(attribute.name) || !AttributeValue(attribute.value)) return false;
            attributes_.push_back(attribute);
        }
        scopes_.push_back({declared_.size(), element.text.size()});
        if (!element.qualified) return Fail(at + 1, "Invalid qualified name '" + QuotedValue(element.text) + "'");
        if (!attributes_.empty() && !CheckAttributes()) return false;
        if (!CheckPrefix(at + 1, element, true)) return false;
        if (empty) {
            EndScope();
        } else {
            ++depth_;
        }
        return true;
    }

    // The attributes of a tag: no name twice, each a qualified name, the
    // prefixes they declare bound, those they bear declared, and no two of
    // one namespace and local name.
    bool CheckAttributes()
    {
        if (!CheckDuplicates()) return false;
        for (const Attribute& attribute : attributes_)
            if (!attribute.name.qualified)
                return Fail(attribute.at, "Invalid qualified name '" + QuotedValue(attribute.name.text) + "'");
        if (!Declare()) return false;
        for (const Attribute& attribute : attributes_)
            if (!CheckPrefix(attribute.at, attribute.name, false)) return false;
        return CheckNamespaceDuplicates();
    }

    // The parser has matched the name of an end tag with its element's,
    // which was checked where the element opened: what follows it is read.
    bool EndTag()
    {
        if (depth_ > 0) {
            i_ += 2 + scopes_.back().nameLength;
            --depth_;
            EndScope();
        }
        for (;;) {
            Skip(TagEndStops);
            if (i_ >= s_.size() || s_[i_] == '>') break;
            if (!Character(false)) return false;
        }
        ++i_;
        return true;
    }

    // No attribute of the tag bears the name of one before it.
    bool CheckDuplicates()
    {
        if (attributes_.size() < 2) return true;
        order_.resize(attributes_.size());
        std::iota(order_.begin(), order_.end(), 0u);
        std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            return std::tie(attributes_[a].name.text, a) < std::tie(attributes_[b].name.text, b);
        });
        std::uint32_t first = None;
        for (std::size_t k = 1; k < order_.size(); ++k)
            if (attributes_[order_[k]].name.text == attributes_[order_[k - 1]].name.text) first = std::min(first, order_[k]);
        if (first == None) return true;
        const Attribute& twice = attributes_[first];
        return Fail(twice.at, "Duplicate attribute '" + QuotedValue(twice.name.text) + "'");
    }

    // Binds the prefixes the tag declares, for it and what it holds.
    bool Declare()
    {
        for (const Attribute& attribute : attributes_) {
            const std::string_view name = attribute.name.text;
            const bool prefixed = attribute.name.Prefix() == "xmlns" && attribute.name.colon != std::string_view::npos;
            if (!prefixed && name != "xmlns") continue;
            const std::string_view prefix = prefixed ? name.substr(6) : std::string_view{};
            std::string space = ValueText(attribute.value);
            if (auto reason = DeclarationFault(prefix, space)) return Fail(attribute.at, std::move(*reason));
            if (!prefixed) continue;
            const auto bound = bound_.try_emplace(prefix, None).first;
            declared_.push_back({prefix, std::move(space), bound->second});
            bound->second = static_cast<std::uint32_t>(declared_.size() - 1);
            ++bindings_;
        }
        return true;
    }

    // The prefixes an element declares hold for it and what it holds.
    void EndScope()
    {
        for (const std::size_t outer = scopes_.back().declared; declared_.size() > outer; declared_.pop_back()) {
            const Declared& inner = declared_.back();
            if (inner.hidden == None) bound_.erase(inner.prefix);
            else bound_[inner.prefix] = inner.hidden;
            ++bindings_;
        }
        scopes_.pop_back();
    }

    // The namespace of a prefix where the scanner stands; nullopt for one
    // that no element declares.
    std::optional<std::string_view> NamespaceOf(std::string_view prefix) const
    {
        if (prefix == "xml") return XmlNamespace;
        if (prefix == "xmlns") return XmlnsNamespace;
        const auto bound = bound_.find(prefix);
        if (bound == bound_.end()) return std::nullopt;
        return declared_[bound->second].space;
    }

    // A prefixed name's prefix is declared. The prefix of the last element
    // found declared is not looked up again while the declarations stay.
    bool CheckPrefix(std::size_t at, const Name& name, bool element)
    {
        if (name.colon == std::string_view::npos) return true;
        const std::string_view prefix = name.Prefix();
        if (element && bindings_ == declaredAt_ && prefix == declaredPrefix_) return true;
        if (element && prefix == "xmlns") return Fail(at, "Element of the reserved prefix 'xmlns'");
        if (!NamespaceOf(prefix)) return Fail(at, "Undeclared namespace prefix '" + QuotedValue(prefix) + "'");
        if (element) {
            declaredPrefix_ = prefix;
            declaredAt_ = bindings_;
        }
        return true;
    }

    // Two prefixed names of one local name whose prefixes name one
    // namespace make one attribute of two names; unprefixed names stand in
    // no namespace. Every prefix of the tag is declared.
    bool CheckNamespaceDuplicates()
    {
        qualified_.clear();
        for (std::uint32_t k = 0; k < attributes_.size(); ++k) {
            const Name& name = attributes_[k].name;
            if (name.colon != std::string_view::npos)
                qualified_.push_back({*NamespaceOf(name.Prefix()), name.text.substr(name.colon), k});
        }
        if (qualified_.size() < 2) return true;
        std::sort(qualified_.begin(), qualified_.end(), [](const Qualified& a, const Qualified& b) {
            return std::tie(a.space, a.local, a.index) < std::tie(b.space, b.local, b.index);
        });
        std::uint32_t first = None, before = None; // the fault and the attribute it repeats
        for (std::size_t k = 1, group = 0; k < qualified_.size(); ++k) {
            const Qualified &one = qualified_[k - 1], &other = qualified_[k];
            if (one.space != other.space || one.local != other.local) {
                group = k;
            } else if (other.index < first) {
                first = other.index;
                before = qualified_[group].index;
            }
        }
        if (first == None) return true;
        return Fail(attributes_[first].at, "Duplicate attribute '" + QuotedValue(attributes_[first].name.text) +
                                               "', whose prefix names the namespace of '" +
                                               QuotedValue(attributes_[before].name.text) + "'");
    }

    const std::string& s_;
    std::size_t i_ = 0;
    std::size_t depth_ = 0; // elements open at i_
    bool rootSeen_ = false;
    bool documentTypeSeen_ = false;
    ConformanceFault fault_; // the fault found, once a step has failed

    struct Declared {
        std::string_view prefix;
        std::string space;    // the namespace's name
        std::uint32_t hidden; // the declaration of the prefix that this one hides, or None
    };
    std::vector<Declared> declared_; // the prefixes declared at i_, innermost last
    std::map<std::string_view, std::uint32_t> bound_; // each prefix's innermost declaration
    struct Scope {
        std::size_t declared;   // the size of declared_ before the element
        std::size_t nameLength; // of the element's name
    };
    std::vector<Scope> scopes_; // of each open element
    std::size_t bindings_ = 0;          // how often a prefix was bound or let go
    std::string_view declaredPrefix_;   // of the last element, and bindings_ then
    std::size_t declaredAt_ = ~std::size_t{0};

    // Of the tag being read, kept from tag to tag for their room.
    std::vector<Attribute> attributes_;
    std::vector<std::uint32_t> order_;
    struct Qualified {
        std::string_view space; // the namespace
        std::string_view local; // with its colon
        std::uint32_t index;    // in attributes_
    };
    std::vector<Qualified> qualified_;
};

bool IsWhiteSpace(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsXmlBlank);
}

} // namespace

std::optional<ConformanceFault> FindConformanceFault(const std::string& source)
{
    return Scanner(source).Run();
}

std::optional<ConformanceFault> NulByteFault(std::string_view source, std::size_t offset)
{
    const std::size_t nul = source.find('\0');
    if (nul == std::string_view::npos || nul > source.find('\n', offset)) return std::nullopt;
    return ConformanceFault{nul, "NUL byte"};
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

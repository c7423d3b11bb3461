#include "return/XmlEncodings.h"

#include "files/ShownText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace pelmora {

namespace {

enum class Encoding { Unicode, Latin1, Windows1252, Latin9, Ascii };

// The names an XML declaration may give the encodings the program reads, as
// registered for them (letter case aside). The Unicode encodings are read
// by the bytes of the source, whichever of them the declaration names.
constexpr std::pair<std::string_view, Encoding> Labels[] = {
    {"UTF-8", Encoding::Unicode}, {"UTF8", Encoding::Unicode}, {"unicode-1-1-utf-8", Encoding::Unicode},
    {"unicode11utf8", Encoding::Unicode}, {"unicode20utf8", Encoding::Unicode}, {"x-unicode20utf8", Encoding::Unicode},
    {"csUTF8", Encoding::Unicode}, {"UTF-16", Encoding::Unicode}, {"UTF16", Encoding::Unicode},
    {"UTF-16LE", Encoding::Unicode}, {"UTF-16BE", Encoding::Unicode}, {"csUTF16", Encoding::Unicode},
    {"csUTF16LE", Encoding::Unicode}, {"csUTF16BE", Encoding::Unicode}, {"ISO-10646-UCS-2", Encoding::Unicode},
    {"UCS-2", Encoding::Unicode}, {"csUnicode", Encoding::Unicode}, {"unicodefeff", Encoding::Unicode},
    {"unicodefffe", Encoding::Unicode}, {"UTF-32", Encoding::Unicode}, {"UTF32", Encoding::Unicode},
    {"UTF-32LE", Encoding::Unicode}, {"UTF-32BE", Encoding::Unicode}, {"csUTF32", Encoding::Unicode},
    {"csUTF32LE", Encoding::Unicode}, {"csUTF32BE", Encoding::Unicode}, {"ISO-10646-UCS-4", Encoding::Unicode},
    {"UCS-4", Encoding::Unicode}, {"csUCS4", Encoding::Unicode},
    {"ISO-8859-1", Encoding::Latin1}, {"ISO_8859-1", Encoding::Latin1}, {"ISO_8859-1:1987", Encoding::Latin1},
    {"ISO8859-1", Encoding::Latin1}, {"ISO88591", Encoding::Latin1}, {"latin1", Encoding::Latin1},
    {"l1", Encoding::Latin1}, {"iso-ir-100", Encoding::Latin1}, {"IBM819", Encoding::Latin1},
    {"CP819", Encoding::Latin1}, {"csISOLatin1", Encoding::Latin1},
    {"windows-1252", Encoding::Windows1252}, {"cp1252", Encoding::Windows1252}, {"x-cp1252", Encoding::Windows1252},
    {"ISO-8859-15", Encoding::Latin9}, {"ISO_8859-15", Encoding::Latin9}, {"ISO_8859-15:1998", Encoding::Latin9},
    {"ISO8859-15", Encoding::Latin9}, {"ISO885915", Encoding::Latin9}, {"Latin-9", Encoding::Latin9},
    {"Latin9", Encoding::Latin9}, {"l9", Encoding::Latin9}, {"csISOLatin9", Encoding::Latin9},
    {"csISO885915", Encoding::Latin9},
    {"US-ASCII", Encoding::Ascii}, {"ASCII", Encoding::Ascii}, {"us", Encoding::Ascii},
    {"ANSI_X3.4-1968", Encoding::Ascii}, {"ANSI_X3.4-1986", Encoding::Ascii}, {"ISO_646.irv:1991", Encoding::Ascii},
    {"ISO646-US", Encoding::Ascii}, {"iso-ir-6", Encoding::Ascii}, {"IBM367", Encoding::Ascii},
    {"cp367", Encoding::Ascii}, {"csASCII", Encoding::Ascii},
};

// A byte of a single-byte encoding that stands for no character.
constexpr std::uint16_t NoCharacter = 0xFFFF;

// The characters of the bytes 0x80 to 0xFF of a single-byte encoding (the
// bytes below stand for the character of their value): Latin-1 with the
// given bytes changed.
constexpr std::array<std::uint16_t, 128> Latin1With(std::initializer_list<std::pair<std::uint8_t, std::uint16_t>> changes)
{
    std::array<std::uint16_t, 128> high{};
    for (std::size_t i = 0; i < high.size(); ++i) high[i] = static_cast<std::uint16_t>(0x80 + i);
    for (const auto& [byte, character] : changes) high[byte - 0x80] = character;
    return high;
}

constexpr std::array<std::uint16_t, 128> Latin1High = Latin1With({});

// Windows-1252 leaves five bytes unassigned; they stand for the control
// characters of their value, as Windows converts them.
constexpr std::array<std::uint16_t, 128> Windows1252High =
    Latin1With({{0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
                {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
                {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
                {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
                {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}});

constexpr std::array<std::uint16_t, 128> Latin9High = Latin1With(
    {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D}, {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153},
     {0xBE, 0x0178}});

constexpr std::array<std::uint16_t, 128> AsciiHigh = [] {
    std::array<std::uint16_t, 128> high{};
    high.fill(NoCharacter);
    return high;
}();

const std::array<std::uint16_t, 128>& HighCharacters(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252: return Windows1252High;
    case Encoding::Latin9: return Latin9High;
    case Encoding::Ascii: return AsciiHigh;
    default: return Latin1High;
    }
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

constexpr std::string_view XmlBlanks = " \t\r\n";

// The value of the pseudo-attribute "encoding" of the XML declaration that
// opens a text (after its byte order mark), as a view into the text; empty
// without one.
std::string_view DeclaredEncoding(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.substr(0, 5) != "<?xml" || text.size() < 6 || XmlBlanks.find(text[5]) == std::string_view::npos) return {};
    const std::string_view declaration = text.substr(0, text.find("?>"));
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

// The width and order of the code units of a source, by its byte order mark
// or by the bytes of its first "<".
struct Units {
    std::size_t size; // 1 for UTF-8
    bool bigEndian;
};

Units UnitsOf(std::string_view source)
{
    const auto starts = [&](std::string_view bytes) { return source.starts_with(bytes); };
    using namespace std::string_view_literals;
    if (starts("\0\0\xFE\xFF"sv) || starts("\0\0\0<"sv)) return {4, true};
    if (starts("\xFF\xFE\0\0"sv) || starts("<\0\0\0"sv)) return {4, false};
    if (starts("\xFE\xFF"sv) || starts("\0<"sv)) return {2, true};
    if (starts("\xFF\xFE"sv) || starts("<\0"sv)) return {2, false};
    return {1, false};
}

// A source of UTF-16 or UTF-32 code units as UTF-8, without its byte order
// mark.
Utf8Source WideAsUtf8(std::string_view source, Units units)
{
    const auto unitAt = [&](std::size_t i) {
        std::uint32_t c = 0;
        for (std::size_t k = 0; k < units.size; ++k)
            c |= static_cast<std::uint32_t>(static_cast<unsigned char>(source[i + k]))
                 << (8 * (units.bigEndian ? units.size - 1 - k : k));
        return c;
    };
    const bool utf16 = units.size == 2;
    const auto isHigh = [](std::uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](std::uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; };

    Utf8Source out;
    const auto fault = [&] {
        out.fault = ConformanceFault{out.text.size(), utf16 ? "Invalid UTF-16 byte sequence" : "Invalid UTF-32 byte sequence"};
        return out;
    };
    for (std::size_t i = 0; i < source.size();) {
        if (i + units.size > source.size()) return fault();
        std::uint32_t c = unitAt(i);
        i += units.size;
        if (utf16 && isHigh(c)) {
            if (i + units.size > source.size() || !isLow(unitAt(i))) return fault();
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i) - 0xDC00);
            i += units.size;
        } else if (isLow(c) || isHigh(c) || c > 0x10FFFF) {
            return fault();
        }
        if (i == units.size && c == 0xFEFF) continue; // the byte order mark
        AppendUtf8(out.text, c);
    }
    return out;
}

// A source of a single-byte encoding as UTF-8.
Utf8Source SingleByteAsUtf8(std::string_view source, Encoding encoding)
{
    const std::array<std::uint16_t, 128>& high = HighCharacters(encoding);
    Utf8Source out;
    out.text.reserve(source.size());
    for (const char byte : source) {
        const auto b = static_cast<unsigned char>(byte);
        const std::uint16_t c = b < 0x80 ? b : high[b - 0x80];
        if (c == NoCharacter) {
            out.fault = ConformanceFault{out.text.size(), "Invalid US-ASCII byte"};
            return out;
        }
        AppendUtf8(out.text, c);
    }
    return out;
}

} // namespace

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

Utf8Source ReadAsUtf8(std::string source)
{
    const Units units = UnitsOf(source);
    const bool byteOrderMark = source.starts_with("\xEF\xBB\xBF");
    Utf8Source read = units.size == 1 ? Utf8Source{std::move(source), {}} : WideAsUtf8(source, units);
    if (read.fault) return read;
    const std::string_view declared = DeclaredEncoding(read.text);
    if (declared.empty()) return read;
    const auto label = std::find_if(std::begin(Labels), std::end(Labels),
                                    [&](const auto& known) { return SameLetters(known.first, declared); });
    if (label == std::end(Labels)) {
        const std::size_t at = static_cast<std::size_t>(declared.data() - read.text.data());
        read.fault = ConformanceFault{at, "Unsupported encoding '" + QuotedValue(declared) + "'"};
        return read;
    }
    // A byte order mark, or code units wider than a byte, tell the encoding
    // whatever the declaration says.
    if (label->second == Encoding::Unicode || units.size != 1 || byteOrderMark) return read;
    return SingleByteAsUtf8(read.text, label->second);
}

} // namespace pelmora

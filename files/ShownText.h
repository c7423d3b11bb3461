#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

// The most characters of a value that a message quotes.
inline constexpr std::size_t MostQuotedCharacters = 200;

// A value as a message quotes it: whole up to MostQuotedCharacters
// characters (a character being a lead byte with the continuation bytes
// after it), a longer one cut there and followed by how many it has
// ("... (20000000 characters)"), so that no message grows with what it
// quotes.
inline std::string QuotedValue(std::string_view value)
{
    std::size_t end = 0, characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (++characters == MostQuotedCharacters + 1) end = i;
    }
    if (characters <= MostQuotedCharacters) return std::string(value);
    return std::string(value.substr(0, end)) + "... (" + std::to_string(characters) + " characters)";
}

// Whether a character turns the direction of the text that follows it (the
// embeddings, overrides and isolates of U+202A to U+202E and U+2066 to
// U+2069, the marks U+200E, U+200F and U+061C), which would show what comes
// after it reversed.
inline bool IsDirectionControl(std::uint32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A message as the terminal and the message boxes show it: control
// characters other than the line break and the tab, controls of the text's
// direction, and bytes that are not UTF-8, written as escapes ("\x1b",
// "\x80", "\u0085", "\u202e"), so that a message that quotes a file can
// neither move the cursor, colour the terminal nor turn what it shows.
inline std::string ShownText(std::string_view message)
{
    static constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000}; // by length: the shortest forms only
    std::string shown;
    shown.reserve(message.size());
    // A byte as \xHH, a character as \uHHHH.
    const auto escape = [&](const char* introducer, std::uint32_t value, int digits) {
        static constexpr char Hex[] = "0123456789abcdef";
        shown += introducer;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) shown += Hex[(value >> shift) & 0xF];
    };
    for (std::size_t i = 0; i < message.size();) {
        const auto lead = static_cast<unsigned char>(message[i]);
        std::size_t length = lead < 0x80 ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = i + k < message.size() ? static_cast<unsigned char>(message[i + k]) : 0;
            if ((next & 0xC0) != 0x80) length = 0;
            c = (c << 6) | (next & 0x3F);
        }
        if (length == 0 || c < Least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            escape("\\x", lead, 2); // a byte that is not UTF-8
            ++i;
            continue;
        }
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F)
            escape("\\x", c, 2);
        else if ((c >= 0x80 && c <= 0x9F) || IsDirectionControl(c))
            escape("\\u", c, 4);
        else
            shown += message.substr(i, length);
        i += length;
    }
    return shown;
}

} // namespace pelmora

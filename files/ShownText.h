#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

// A message as the terminal and the message boxes show it: control
// characters other than the line break and the tab, and bytes that are not
// UTF-8, written as escapes ("\x1b", "\x80", "\u0085"), so that a message
// that quotes a file can neither move the cursor nor colour the terminal.
inline std::string ShownText(std::string_view message)
{
    static constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000}; // by length: the shortest forms only
    std::string shown;
    shown.reserve(message.size());
    const auto escape = [&](const char* introducer, std::uint32_t value) {
        static constexpr char Hex[] = "0123456789abcdef";
        shown += introducer;
        shown += Hex[value >> 4];
        shown += Hex[value & 0xF];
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
            escape("\\x", lead); // a byte that is not UTF-8
            ++i;
            continue;
        }
        if ((c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F))
            escape(c < 0x80 ? "\\x" : "\\u00", c);
        else
            shown += message.substr(i, length);
        i += length;
    }
    return shown;
}

} // namespace pelmora

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <deque>

namespace pelmora {

// Many short texts kept back to back in a few large blocks instead of one
// allocation each. A text is found again by its place, which stays valid
// however many texts follow it and when the arena is copied. Kept bytes
// never move: a view of them stays valid while the arena lasts, even while
// it is copied into the arena again.
class TextArena {
public:
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };

    // Keeps a copy of text, throwing std::length_error for a text of 4 GiB
    // or more.
    Place Add(std::string_view text);
    // Keeps a copy of the texts one after the other, as one text.
    Place Add(std::string_view first, char between, std::string_view second);

    std::string_view View(Place place) const { return {blocks_[place.block].data() + place.at, place.size}; }
    // The kept bytes of a place, to change in place.
    char* Bytes(Place place) { return blocks_[place.block].data() + place.at; }

private:
    // Room for size more bytes in the last block, opening a new one when
    // that is full.
    Place Reserve(std::size_t size);

    static constexpr std::size_t BlockSize = 64 * 1024;
    std::deque<std::string> blocks_; // none grows past what it has reserved
};

} // namespace pelmora

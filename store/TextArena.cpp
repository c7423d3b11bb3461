#include "store/TextArena.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace pelmora {

TextArena::Place TextArena::Reserve(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long to keep");
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
        // A text longer than a block has a block of its own.
        blocks_.emplace_back().reserve(std::max(size, BlockSize));
    }
    std::string& block = blocks_.back();
    const Place place{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size()),
                      static_cast<std::uint32_t>(size)};
    block.resize(block.size() + size);
    return place;
}

TextArena::Place TextArena::Add(std::string_view text)
{
    const Place place = Reserve(text.size());
    if (!text.empty()) std::memcpy(Bytes(place), text.data(), text.size());
    return place;
}

TextArena::Place TextArena::Add(std::string_view first, char between, std::string_view second)
{
    const Place place = Reserve(first.size() + 1 + second.size());
    char* bytes = Bytes(place);
    if (!first.empty()) std::memcpy(bytes, first.data(), first.size());
    bytes[first.size()] = between;
    if (!second.empty()) std::memcpy(bytes + first.size() + 1, second.data(), second.size());
    return place;
}

} // namespace pelmora

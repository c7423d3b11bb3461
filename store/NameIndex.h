#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelmora {

// Ids found by the hash of their name, four bytes a slot: open addressing
// over a table at most three quarters full. The names stay with the owner of
// the ids, who tells whether an id's name is the one looked for and, when
// the table grows, the hash of each id.
class NameIndex {
public:
    static constexpr std::uint32_t None = 0xFFFFFFFF;

    // The id whose name matches, or None.
    template <class Matches>
    std::uint32_t Find(std::size_t hash, Matches matches) const
    {
        if (slots_.empty()) return None;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Spread(hash) & mask;; i = (i + 1) & mask) {
            const std::uint32_t id = slots_[i];
            if (id == None || matches(id)) return id;
        }
    }

    // Adds an id that is not in the index yet.
    template <class HashOf>
    void Add(std::size_t hash, std::uint32_t id, HashOf hashOf)
    {
        if ((count_ + 1) * 4 > slots_.size() * 3) {
            std::vector<std::uint32_t> old = std::move(slots_);
            slots_.assign(std::max<std::size_t>(16, old.size() * 2), None);
            for (const std::uint32_t kept : old)
                if (kept != None) Put(hashOf(kept), kept);
        }
        Put(hash, id);
        ++count_;
    }

private:
    // Every bit of the hash reaches the low bits that choose the slot.
    static std::size_t Spread(std::size_t hash)
    {
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdull;
        hash ^= hash >> 33;
        return hash;
    }

    void Put(std::size_t hash, std::uint32_t id)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = Spread(hash) & mask;
        while (slots_[i] != None) i = (i + 1) & mask;
        slots_[i] = id;
    }

    std::vector<std::uint32_t> slots_;
    std::size_t count_ = 0;
};

} // namespace pelmora

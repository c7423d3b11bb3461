#pragma once

#include <map>
#include <vector>

namespace pelmora::engine::exports {

// Numbers for the distinct styles, fonts, colours ... of a file, handed out
// from 0 in the order they are first met, for the formats that list them in
// a table of their own.
template <class Key>
class Numbering {
public:
    int Of(const Key& key)
    {
        const auto [at, added] = numbers_.emplace(key, int(inOrder_.size()));
        if (added) inOrder_.push_back(key);
        return at->second;
    }
    // Key n is InOrder()[n].
    const std::vector<Key>& InOrder() const { return inOrder_; }

private:
    std::map<Key, int> numbers_;
    std::vector<Key> inOrder_;
};

} // namespace pelmora::engine::exports

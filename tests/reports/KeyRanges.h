#pragma once

// Key lists written as runs of the item numbers they share: numbered,
// lettered and suffixed ranges, joined with +.

#include <sstream>
#include <string>
#include <vector>

namespace pelmora::test {

using Keys = std::vector<std::string>;

// prefix + from ... prefix + to: Numbered("s", 1, 3) is s1, s2, s3.
inline Keys Numbered(const std::string& prefix, int from, int to)
{
    Keys keys;
    for (int i = from; i <= to; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

// prefix + each letter: Lettered("ti_2", "abc") is ti_2a, ti_2b, ti_2c.
inline Keys Lettered(const std::string& prefix, const std::string& letters)
{
    Keys keys;
    for (char c : letters) keys.push_back(prefix + c);
    return keys;
}

// prefix + each blank-separated suffix: Suffixed("cg_A", "1a 1b 2") is
// cg_A1a, cg_A1b, cg_A2.
inline Keys Suffixed(const std::string& prefix, const std::string& suffixes)
{
    Keys keys;
    std::istringstream in(suffixes);
    for (std::string s; in >> s;) keys.push_back(prefix + s);
    return keys;
}

inline Keys operator+(Keys a, const Keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace pelmora::test

#include "reports/DataFileIndex.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace pelmora::reports {

DataFileIndex DataFileIndex::Load(const std::string& path)
{
    // Read in one piece of the file's size: the text is kept while the
    // report is made.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    std::string text(size > 0 ? std::size_t(size) : 0, '\0');
    in.seekg(0);
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
    return Of(std::move(text));
}

DataFileIndex DataFileIndex::Of(std::string text)
{
    DataFileIndex index;
    index.text_ = std::move(text);
    const std::string_view all = index.text_;
    std::optional<std::string_view> section;
    std::size_t runStart = 0;
    const auto close = [&](std::size_t end) {
        if (section) index.runs_.emplace(*section, Run{runStart, end - runStart});
    };
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t eol = std::min(all.find('\n', at), all.size());
        std::string_view line = all.substr(at, eol - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::optional<std::string_view> header = IniFile::SectionHeader(line)) {
            close(at);
            section = header;
            runStart = at;
        }
        at = eol + 1;
    }
    close(all.size());
    return index;
}

const IniFile* DataFileIndex::Parsed(std::string_view section) const
{
    // The section parsed last first: a report reads the values of a row one
    // after another.
    for (std::size_t back = 1; back <= Kept; ++back) {
        const ParsedSection& parsed = parsed_[(next_ + Kept - back) % Kept];
        if (parsed.name && IniFile::FoldedEqual()(*parsed.name, section)) return &parsed.ini;
    }
    // Every run of the section, in the order of the file: a key written in
    // an earlier run wins, as in the file read whole.
    std::vector<Run> runs;
    const auto [first, last] = runs_.equal_range(section);
    if (first == last) return nullptr;
    for (auto it = first; it != last; ++it) runs.push_back(it->second);
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.from < b.from; });
    std::string text;
    for (const Run& run : runs) text.append(text_, run.from, run.size).append("\n");
    ParsedSection& parsed = parsed_[next_];
    next_ = (next_ + 1) % Kept;
    parsed.name = std::string(section);
    parsed.ini = IniFile::Parse(text);
    return &parsed.ini;
}

std::string DataFileIndex::Read(std::string_view section, std::string_view key) const
{
    const IniFile* parsed = Parsed(section);
    return parsed ? parsed->Read(section, key) : std::string();
}

std::size_t DataFileIndex::KeyCount(std::string_view section) const
{
    const IniFile* parsed = Parsed(section);
    return parsed ? parsed->KeyCount(section) : 0;
}

} // namespace pelmora::reports

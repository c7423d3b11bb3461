#include "reports/DataFileIndex.h"

#include <algorithm>
#include <fstream>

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
    index.text_ = std::make_unique<const std::string>(std::move(text));
    const std::string_view all = *index.text_;
    std::optional<std::string_view> section;
    std::size_t runStart = 0;
    const auto close = [&](std::size_t end) {
        if (!section) return;
        const std::size_t run = index.runs_.size();
        index.runs_.push_back({runStart, end - runStart});
        const auto [runs, added] = index.sections_.try_emplace(*section, Runs{run, run});
        if (added) return;
        index.runs_[runs->second.last].next = run;
        runs->second.last = run;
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

std::uint32_t DataFileIndex::ParsedSection::Find(std::string_view key, std::size_t keyHash) const
{
    return index.Find(keyHash, [&](std::uint32_t kept) { return IniFile::FoldedEqual()(keys[kept].key, key); });
}

const DataFileIndex::ParsedSection* DataFileIndex::Parsed(std::string_view section) const
{
    // The section parsed last first, as it is named: a report reads the
    // values of a row one after another.
    const ParsedSection& last = parsed_[(next_ + Kept - 1) % Kept];
    if (last.name && *last.name == section) return &last;
    const std::size_t hash = IniFile::FoldedHash()(section);
    for (std::size_t back = 1; back <= Kept; ++back) {
        const ParsedSection& parsed = parsed_[(next_ + Kept - back) % Kept];
        if (parsed.name && parsed.hash == hash && IniFile::FoldedEqual()(*parsed.name, section)) return &parsed;
    }
    const auto found = sections_.find(section);
    if (found == sections_.end()) return nullptr;
    ParsedSection& parsed = parsed_[next_];
    next_ = (next_ + 1) % Kept;
    parsed.name = std::string(section);
    parsed.hash = hash;
    parsed.keys.clear();
    parsed.index = NameIndex();
    // Every run of the section, in the order of the file: a key written in
    // an earlier run wins, as in the file read whole.
    for (std::size_t run = found->second.first; run != NoRun; run = runs_[run].next) {
        const std::string_view lines = std::string_view(*text_).substr(runs_[run].from, runs_[run].size);
        IniFile::ForEachKeyLine(lines, [&](const IniFile::KeyLine& line) {
            const std::size_t keyHash = IniFile::FoldedHash()(line.key);
            if (parsed.Find(line.key, keyHash) != NameIndex::None) return;
            parsed.index.Add(keyHash, std::uint32_t(parsed.keys.size()),
                             [&](std::uint32_t kept) { return IniFile::FoldedHash()(parsed.keys[kept].key); });
            parsed.keys.push_back(line);
        });
    }
    return &parsed;
}

std::string DataFileIndex::Read(std::string_view section, std::string_view key) const
{
    const ParsedSection* parsed = Parsed(section);
    if (!parsed) return {};
    const std::uint32_t found = parsed->Find(key, IniFile::FoldedHash()(key));
    return found == NameIndex::None ? std::string() : IniFile::Readable(parsed->keys[found].value);
}

std::size_t DataFileIndex::KeyCount(std::string_view section) const
{
    const ParsedSection* parsed = Parsed(section);
    return parsed ? parsed->keys.size() : 0;
}

} // namespace pelmora::reports

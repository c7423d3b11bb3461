#pragma once

#include "store/IniFile.h"
#include "store/NameIndex.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelmora::reports {

// A data file as a report reads it: its text kept whole, with the places
// where each section stands in it. A section is parsed, by the rules of the
// store's INI files, when a value of it is first asked for, and the last few
// parsed are kept: a report reads its lists row by row, so a data file of
// many thousand rows takes little more room than its text.
class DataFileIndex {
public:
    // Reads a file; a missing or unreadable file gives an empty one.
    static DataFileIndex Load(const std::string& path);
    // Indexes an INI text.
    static DataFileIndex Of(std::string text);

    // As IniFile::Read: empty text for a missing section or key.
    std::string Read(std::string_view section, std::string_view key) const;
    // As IniFile::KeyCount: 0 for a missing section.
    std::size_t KeyCount(std::string_view section) const;

private:
    static constexpr std::size_t NoRun = std::size_t(-1);

    // Where a run of lines that a section header opens stands in the text,
    // and the next run of its section.
    struct Run {
        std::size_t from;
        std::size_t size;
        std::size_t next = NoRun;
    };
    // The first and the last run of a section.
    struct Runs {
        std::size_t first;
        std::size_t last;
    };

    // A section as parsed: each of its keys once, with the value written
    // first for it, both seen in the text.
    struct ParsedSection {
        std::optional<std::string> name;
        std::size_t hash = 0; // of the name, folded
        std::vector<IniFile::KeyLine> keys;
        NameIndex index; // of keys, by the folded key

        // The place of a key in keys, found by its folded hash, or
        // NameIndex::None.
        std::uint32_t Find(std::string_view key, std::size_t keyHash) const;
    };

    // The section parsed, or nullptr when the file has no such section.
    const ParsedSection* Parsed(std::string_view section) const;

    // Where the views below point: it stays in place when the index moves.
    std::unique_ptr<const std::string> text_;
    std::vector<Run> runs_; // in the order of the file
    // Of each section, by its name, which points into text_.
    std::unordered_map<std::string_view, Runs, IniFile::FoldedHash, IniFile::FoldedEqual> sections_;

    // The sections parsed last, the oldest replaced first.
    static constexpr std::size_t Kept = 8;
    mutable std::array<ParsedSection, Kept> parsed_;
    mutable std::size_t next_ = 0;
};

} // namespace pelmora::reports

#pragma once

#include "store/IniFile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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
    // Where a run of lines that a section header opens stands in the text.
    struct Run {
        std::size_t from;
        std::size_t size;
    };
    using Runs = std::unordered_multimap<std::string_view, Run, IniFile::FoldedHash, IniFile::FoldedEqual>;

    // The section parsed, or nullptr when the file has no such section.
    const IniFile* Parsed(std::string_view section) const;

    std::string text_;
    Runs runs_; // by the section name, which points into text_

    // The sections parsed last, the oldest replaced first.
    struct ParsedSection {
        std::optional<std::string> name;
        IniFile ini;
    };
    static constexpr std::size_t Kept = 8;
    mutable std::array<ParsedSection, Kept> parsed_;
    mutable std::size_t next_ = 0;
};

} // namespace pelmora::reports

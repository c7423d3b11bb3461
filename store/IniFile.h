#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pelmora {

// An INI text held in memory: sections in the order they were first written,
// keys in the order they were first written inside their section. Section and
// key names are matched without regard to letter case; writing a key again
// replaces its value in its place. Sections and keys are found through
// case-folded indexes, so writing, reading and parsing cost the same per
// value however large the file grows.
class IniFile {
public:
    // The most characters of a value a reader gets back; longer values are cut.
    static constexpr std::size_t MaxValueLength = 2047;

    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The reader's contract: empty text for a missing section or key, blanks
    // at both ends dropped, then one enclosing pair of quotation marks, and
    // the result cut to MaxValueLength characters.
    std::string Read(std::string_view section, std::string_view key) const;

    // The raw value as written, or nullptr when the key is missing.
    const std::string* Find(std::string_view section, std::string_view key) const;

    // The file's text: "[Section]" lines and "key=value" lines, CR LF ended.
    std::string Text() const;

    // Parses an INI text as written by Text() or by hand.
    static IniFile Parse(std::string_view text);

    // Reads a file; a missing or unreadable file gives an empty INI.
    static IniFile Load(const std::string& path);

    // The section name a line of an INI text opens ("[Section]"), or nullopt
    // for any other line.
    static std::optional<std::string_view> SectionHeader(std::string_view line);

    // Hash and equality of names without regard to letter case; both take a
    // std::string_view, so a lookup builds no string.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

private:
    // Name -> place in the vector of sections or of a section's entries.
    using Places = std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual>;

    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        Places keys;
    };

    const Section* FindSection(std::string_view name) const;
    Section& SectionFor(std::string_view name);
    // The entry of key in section, added with an empty value when missing;
    // added tells which.
    Entry& EntryFor(Section& section, std::string_view key, bool& added);

    std::vector<Section> sections_;
    Places sectionPlaces_;
};

} // namespace pelmora

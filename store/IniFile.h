#pragma once

#include "store/NameIndex.h"
#include "store/TextArena.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// An INI text held in memory: sections in the order they were first written,
// keys in the order they were first written inside their section. Section and
// key names are matched without regard to letter case; writing a key again
// replaces its value in its place. Sections and keys are found through
// case-folded indexes, so writing, reading and parsing cost the same per
// value however large the file grows. Each "key=value" line is kept in one
// arena of text, a few dozen bytes a value besides its text.
class IniFile {
public:
    // The most characters of a value a reader gets back; longer values are cut.
    static constexpr std::size_t MaxValueLength = 2047;

    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The reader's contract: empty text for a missing section or key, and
    // else the value as Readable gives it.
    std::string Read(std::string_view section, std::string_view key) const;

    // A value as written, as a reader gets it: a line break inside it read
    // as a blank, blanks at both ends dropped, then one enclosing pair of
    // quotation marks, and the result cut to MaxValueLength characters.
    static std::string Readable(std::string_view written);

    // The raw value as written, or nullopt when the key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // How many keys a section holds; 0 for a missing one.
    std::size_t KeyCount(std::string_view section) const;

    // The file's text: "[Section]" lines and "key=value" lines, CR LF ended.
    std::string Text() const;
    // The same text handed to out piece by piece, never joined.
    void WriteText(const std::function<void(std::string_view)>& out) const;

    // Parses an INI text as written by Text() or by hand.
    static IniFile Parse(std::string_view text);

    // A "key=value" line of an INI text as Parse reads it: the section it
    // stands in, its key without blanks at either end, its value as written.
    struct KeyLine {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    // Hands each key line of an INI text to visit, in order. Blank lines,
    // comments (";"), lines without "=" and those before the first section
    // header hold no key.
    static void ForEachKeyLine(std::string_view text, const std::function<void(const KeyLine&)>& visit);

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
    static constexpr std::uint32_t None = NameIndex::None;

    struct Section {
        TextArena::Place name;
        std::uint32_t first = None; // its entries, in the order they were first written
        std::uint32_t last = None;
    };
    struct Entry {
        TextArena::Place line; // "key=value"
        std::uint32_t keySize = 0;
        std::uint32_t section = 0;
        std::uint32_t next = None; // the next entry of its section
    };

    std::string_view Name(const Section& section) const { return text_.View(section.name); }
    std::string_view Key(const Entry& entry) const { return text_.View(entry.line).substr(0, entry.keySize); }
    std::string_view Value(const Entry& entry) const { return text_.View(entry.line).substr(entry.keySize + 1); }

    std::uint32_t FindSection(std::string_view name) const;
    std::uint32_t SectionFor(std::string_view name);
    std::uint32_t FindEntry(std::uint32_t section, std::string_view key) const;
    // Writes the value of key in section; an existing key keeps its value
    // unless replace.
    void Put(std::uint32_t section, std::string_view key, std::string_view value, bool replace);
    // Keeps value, on one line, after "key=" in the arena.
    TextArena::Place KeepLine(std::string_view key, std::string_view value);

    TextArena text_;
    std::deque<Section> sections_;
    std::deque<Entry> entries_;
    NameIndex sectionIndex_; // by the folded name
    NameIndex entryIndex_;   // by the section and the folded key
    // The section written last, looked at first: values come in runs of
    // one section.
    std::uint32_t lastSection_ = None;
};

} // namespace pelmora

#include "store/IniFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace pelmora {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value never spans lines in the file: a line break inside it would end
// the value and could start a new key or section. It is kept as a blank.
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first max characters of UTF-8 text, a character being a lead byte
// with the continuation bytes that follow it.
std::string_view CutUtf8(std::string_view s, std::size_t max)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < s.size() && characters < max; ++characters) {
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    }
    return s.substr(0, end);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Mixes eight bytes of a name into its hash.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t bytes)
{
    return (std::rotl(hash, 29) ^ bytes) * 0x9e3779b97f4a7c15ull;
}

} // namespace

std::size_t IniFile::FoldedHash::operator()(std::string_view name) const
{
    // Eight bytes at a time, each with the bit set that tells an ASCII
    // letter's lower case from its capital: names that differ in case alone
    // hash alike (and so do a few others, which FoldedEqual tells apart).
    constexpr std::uint64_t Folded = 0x2020202020202020ull;
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (std::uint64_t bytes; at + 8 <= name.size(); at += 8) {
        std::memcpy(&bytes, name.data() + at, 8);
        hash = Mixed(hash, bytes | Folded);
    }
    std::uint64_t tail = 0;
    if (at < name.size()) std::memcpy(&tail, name.data() + at, name.size() - at);
    hash = Mixed(hash, tail | Folded);
    return hash ^ (hash >> 32);
}

bool IniFile::FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    return SameTextIgnoringCase(a, b);
}

namespace {

// The hash of a key in its section.
std::size_t EntryHash(std::uint32_t section, std::string_view key)
{
    return IniFile::FoldedHash()(key) ^ (std::size_t(section) * 0x9e3779b97f4a7c15ull);
}

// An id for the next of count items; ids stop short of NameIndex::None.
std::uint32_t NextId(std::size_t count)
{
    if (count >= NameIndex::None) throw std::length_error("too many names in one INI file");
    return static_cast<std::uint32_t>(count);
}

} // namespace

std::uint32_t IniFile::FindSection(std::string_view name) const
{
    return sectionIndex_.Find(FoldedHash()(name),
                              [&](std::uint32_t id) { return SameTextIgnoringCase(Name(sections_[id]), name); });
}

std::uint32_t IniFile::SectionFor(std::string_view name)
{
    if (lastSection_ != None && Name(sections_[lastSection_]) == name) return lastSection_;
    if (const std::uint32_t found = FindSection(name); found != None) return lastSection_ = found;
    const std::uint32_t id = NextId(sections_.size());
    sections_.push_back(Section{text_.Add(name)});
    sectionIndex_.Add(FoldedHash()(name), id, [&](std::uint32_t kept) { return FoldedHash()(Name(sections_[kept])); });
    return lastSection_ = id;
}

std::uint32_t IniFile::FindEntry(std::uint32_t section, std::string_view key) const
{
    return entryIndex_.Find(EntryHash(section, key), [&](std::uint32_t id) {
        const Entry& entry = entries_[id];
        return entry.section == section && SameTextIgnoringCase(Key(entry), key);
    });
}

TextArena::Place IniFile::KeepLine(std::string_view key, std::string_view value)
{
    const TextArena::Place line = text_.Add(key, '=', value);
    char* bytes = text_.Bytes(line);
    std::replace_if(bytes + key.size() + 1, bytes + line.size, IsLineBreak, ' ');
    return line;
}

void IniFile::Put(std::uint32_t section, std::string_view key, std::string_view value, bool replace)
{
    if (const std::uint32_t found = FindEntry(section, key); found != None) {
        if (!replace) return;
        Entry& entry = entries_[found];
        // The key keeps the letters it was first written with; a value no
        // longer than the one before takes its bytes.
        if (entry.keySize + 1 + value.size() <= entry.line.size) {
            const std::size_t keyAndSign = entry.keySize + 1;
            char* bytes = text_.Bytes(entry.line);
            std::replace_copy_if(value.begin(), value.end(), bytes + keyAndSign, IsLineBreak, ' ');
            entry.line.size = static_cast<std::uint32_t>(keyAndSign + value.size());
        } else {
            entry.line = KeepLine(Key(entry), value);
        }
        return;
    }
    const std::uint32_t id = NextId(entries_.size());
    entries_.push_back(Entry{KeepLine(key, value), static_cast<std::uint32_t>(key.size()), section});
    Section& owner = sections_[section];
    (owner.last == None ? owner.first : entries_[owner.last].next) = id;
    owner.last = id;
    entryIndex_.Add(EntryHash(section, key), id, [&](std::uint32_t kept) {
        const Entry& entry = entries_[kept];
        return EntryHash(entry.section, Key(entry));
    });
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    Put(SectionFor(section), key, value, true);
}

std::optional<std::string_view> IniFile::Find(std::string_view section, std::string_view key) const
{
    const std::uint32_t s = FindSection(section);
    if (s == None) return std::nullopt;
    const std::uint32_t entry = FindEntry(s, key);
    if (entry == None) return std::nullopt;
    return Value(entries_[entry]);
}

std::size_t IniFile::KeyCount(std::string_view section) const
{
    const std::uint32_t s = FindSection(section);
    std::size_t count = 0;
    if (s != None)
        for (std::uint32_t e = sections_[s].first; e != None; e = entries_[e].next) ++count;
    return count;
}

std::string IniFile::Read(std::string_view section, std::string_view key) const
{
    const std::optional<std::string_view> raw = Find(section, key);
    return raw ? Readable(*raw) : std::string();
}

std::string IniFile::Readable(std::string_view written)
{
    const auto blank = [](char c) { return IsBlank(c) || IsLineBreak(c); };
    while (!written.empty() && blank(written.front())) written.remove_prefix(1);
    while (!written.empty() && blank(written.back())) written.remove_suffix(1);
    if (written.size() >= 2 && (written.front() == '"' || written.front() == '\'') && written.back() == written.front())
        written = written.substr(1, written.size() - 2);
    std::string read(CutUtf8(written, MaxValueLength));
    std::replace_if(read.begin(), read.end(), IsLineBreak, ' ');
    return read;
}

void IniFile::WriteText(const std::function<void(std::string_view)>& out) const
{
    for (const Section& s : sections_) {
        out("[");
        out(Name(s));
        out("]\r\n");
        for (std::uint32_t e = s.first; e != None; e = entries_[e].next) {
            out(text_.View(entries_[e].line));
            out("\r\n");
        }
    }
}

std::string IniFile::Text() const
{
    std::string text;
    WriteText([&](std::string_view piece) { text += piece; });
    return text;
}

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    // A section comes into being with its first key; the first of two equal
    // keys wins.
    ForEachKeyLine(text,
                   [&](const KeyLine& line) { ini.Put(ini.SectionFor(line.section), line.key, line.value, false); });
    return ini;
}

void IniFile::ForEachKeyLine(std::string_view text, const std::function<void(const KeyLine&)>& visit)
{
    std::optional<std::string_view> section;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (const std::optional<std::string_view> header = SectionHeader(line)) {
            section = header;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (section && eq != std::string_view::npos)
            visit({*section, TrimBlanks(line.substr(0, eq)), line.substr(eq + 1)});
    }
}

std::optional<std::string_view> IniFile::SectionHeader(std::string_view line)
{
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.find(']');
    return trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

IniFile IniFile::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str());
}

} // namespace pelmora

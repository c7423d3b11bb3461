#include "store/IniFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace pelmora {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A value never spans lines in the file: a line break inside it would end the
// value and could start a new key or section.
std::string OnOneLine(std::string_view value)
{
    std::string line(value);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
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
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace

std::size_t IniFile::FoldedHash::operator()(std::string_view name) const
{
    std::size_t hash = 14695981039346656037ull; // FNV-1a over the folded bytes
    for (char c : name) {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IniFile::FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    return SameTextIgnoringCase(a, b);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const
{
    const auto it = sectionPlaces_.find(name);
    return it == sectionPlaces_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::SectionFor(std::string_view name)
{
    if (const auto it = sectionPlaces_.find(name); it != sectionPlaces_.end()) return sections_[it->second];
    sectionPlaces_.emplace(std::string(name), sections_.size());
    return sections_.emplace_back(Section{std::string(name), {}, {}});
}

IniFile::Entry& IniFile::EntryFor(Section& section, std::string_view key, bool& added)
{
    const auto it = section.keys.find(key);
    added = it == section.keys.end();
    if (!added) return section.entries[it->second];
    section.keys.emplace(std::string(key), section.entries.size());
    return section.entries.emplace_back(Entry{std::string(key), {}});
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    bool added = false;
    EntryFor(SectionFor(section), key, added).value = OnOneLine(value);
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    const auto it = s->keys.find(key);
    return it == s->keys.end() ? nullptr : &s->entries[it->second].value;
}

std::string IniFile::Read(std::string_view section, std::string_view key) const
{
    const std::string* raw = Find(section, key);
    if (!raw) return {};
    std::string_view v = TrimBlanks(*raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(CutUtf8(v, MaxValueLength));
}

std::string IniFile::Text() const
{
    std::string text;
    for (const Section& s : sections_) {
        text += '[';
        text += s.name;
        text += "]\r\n";
        for (const Entry& e : s.entries) {
            text += e.key;
            text += '=';
            text += e.value;
            text += "\r\n";
        }
    }
    return text;
}

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    std::optional<std::string_view> sectionName; // a section comes into being with its first key
    Section* current = nullptr;
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        if (const std::optional<std::string_view> header = SectionHeader(line)) {
            sectionName = header;
            current = nullptr;
            continue;
        }
        std::size_t eq = line.find('=');
        if (!sectionName || eq == std::string_view::npos) continue;
        if (!current) current = &ini.SectionFor(*sectionName);
        bool added = false;
        Entry& entry = ini.EntryFor(*current, TrimBlanks(line.substr(0, eq)), added);
        if (added) entry.value = OnOneLine(line.substr(eq + 1)); // the first of two equal keys wins
    }
    return ini;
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

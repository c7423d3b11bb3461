#include "extraction/Annexure.h"

namespace pelmora {

std::string NumberRange(int from, int to)
{
    return from == to ? std::to_string(from) : std::to_string(from) + " to " + std::to_string(to);
}

std::string NumberedEntries(std::string_view one, std::string_view many, int from, int to)
{
    return std::string(from == to ? one : many) + " " + NumberRange(from, to);
}

void EntriesThroughLists::Add(int places, int count, std::string_view of)
{
    if (count <= places) return;
    if (!ranges_.empty()) ranges_ += ", ";
    ranges_ += NumberRange(places + 1, count);
    if (!of.empty()) ranges_ += " of " + std::string(of);
    count_ += count - places;
}

std::string EntriesThroughLists::Named(std::string_view one, std::string_view many) const
{
    return std::string(count_ == 1 ? one : many) + " " + ranges_;
}

bool OpenAnnexure(Extraction& x, std::string_view section, int places, int count, std::string_view one,
                  std::string_view many)
{
    if (count <= places) return false;
    const std::string entries = NumberedEntries(one, many, places + 1, count);
    WriteAnnexureRange(x, section, places + 1, count, entries);
    WriteAnnexureNote(x, section, "Note", entries);
    return true;
}

void WriteAnnexureRange(Extraction& x, std::string_view section, int from, int to, std::string_view entries)
{
    x.Write(section, "From", std::to_string(from));
    x.Write(section, "To", std::to_string(to));
    x.Write(section, "Entries", entries);
}

void WriteAnnexureNote(Extraction& x, std::string_view section, std::string_view key, std::string_view entries)
{
    x.Write(section, key, std::string(entries) + ": see the annexure");
}

} // namespace pelmora

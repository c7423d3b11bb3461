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

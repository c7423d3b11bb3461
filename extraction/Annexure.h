#pragma once

#include "extraction/Extraction.h"

#include <string>
#include <string_view>

// The entries of a schedule beyond the places its printed form gives them
// (house properties beyond two or three, donees beyond three or five,
// business activities beyond three, an activity's trade names beyond its
// first) are written once more into a section of their own, "ANNEXURE-" and
// the schedule, after every other section of the data file, for the report
// to print on the annexure sheets. Each entry's keys carry its number; From
// and To number the first entry and the last, Entries names them as the
// annexure's title prints them ("Properties 3 to 5"), and a note gives the
// line at the schedule's foot ("Properties 3 to 5: see the annexure"). A
// return without such entries writes nothing.

namespace pelmora {

// "3" for one entry, "3 to 5" for more.
std::string NumberRange(int from, int to);

// "Property 3" for one entry, "Properties 3 to 5" for more.
std::string NumberedEntries(std::string_view one, std::string_view many, int from, int to);

// The entries beyond the places of the lists of one schedule, as its
// annexure's Entries names them, list by list: "Undertakings 6 to 7 of item
// 1, 4 of item 4".
class EntriesThroughLists {
public:
    // Entries places + 1 to count of the list named of ("item 1", "group
    // A"; empty for a schedule's only list); none when count <= places.
    void Add(int places, int count, std::string_view of);
    int Count() const { return count_; }
    // The ranges after one or many ("Undertaking", "Undertakings") as the
    // count asks.
    std::string Named(std::string_view one, std::string_view many) const;

private:
    std::string ranges_;
    int count_ = 0;
};

// The annexure of a schedule's one list, whose printed form has places for
// its first entries: where count exceeds places, writes the section's From,
// To, Entries (after one or many: "Property 3", "Properties 3 to 5") and
// Note, and returns true; else writes nothing and returns false.
bool OpenAnnexure(Extraction& x, std::string_view section, int places, int count, std::string_view one,
                  std::string_view many);

// Writes the section's From, To and Entries.
void WriteAnnexureRange(Extraction& x, std::string_view section, int from, int to, std::string_view entries);

// Writes the note that sends the reader from the schedule to its entries.
void WriteAnnexureNote(Extraction& x, std::string_view section, std::string_view key, std::string_view entries);

} // namespace pelmora

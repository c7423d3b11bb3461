#pragma once

#include "extraction/Extraction.h"
#include "store/IniFile.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pelmora::test {

// The data file one request wrote: its text (for the order of sections and
// keys) and its sections and keys.
struct DataFile {
    std::string text;
    IniFile ini;

    // The value as written; nullptr when the key is not in the file.
    const std::string* Find(const std::string& section, const std::string& key) const { return ini.Find(section, key); }
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(const std::string& section) const;
};

// The data file at path, as a request left it.
DataFile ReadDataFile(const std::string& path);

// The keys of blank-separated key lists, in order: KeyList({"a b", "c"}) is
// {"a", "b", "c"}.
std::vector<std::string> KeyList(std::initializer_list<const char*> lists);

// A return of the form (1 to 6, 8) as an e-filing file holds it, with the
// given elements inside the form element: "<ITRETURN:ITR><ITR5FORM:ITR5>
// content</ITR5FORM:ITR5></ITRETURN:ITR>".
std::string ReturnOf(int formNo, const std::string& content);

// Runs fill procedures, in the order given, on a return given as text.
DataFile RunFills(const std::string& xml, int formNo, int assessYear, std::initializer_list<FillProcedure> fills);

// Runs the whole driver of the form on a return given as text.
DataFile RunDriver(const std::string& xml, int formNo, int assessYear);

} // namespace pelmora::test

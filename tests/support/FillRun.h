#pragma once

#include "extraction/Extraction.h"
#include "store/IniFile.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmora::test {

// The data file that one fill procedure wrote.
struct WrittenFile {
    std::string text;
    IniFile ini;

    // The value as written, or "<absent>" when the key was not written.
    std::string Value(std::string_view section, std::string_view key) const;
    // The keys of a section in file order.
    std::vector<std::string> Keys(const std::string& section) const;
};

// Runs one fill procedure for a form and year on a return whose form element
// holds formContent, and reads back what it wrote.
WrittenFile RunFill(FillProcedure fill, int formNo, int assessYear, const std::string& formContent);

// Elements built from "/"-joined paths and their texts, in the order the
// paths first name them; names without a prefix carry "ITRForm:". Paths that
// share a beginning share those elements:
// {{"A/B", "1"}, {"A/C", "2"}} gives <ITRForm:A><ITRForm:B>1</ITRForm:B><ITRForm:C>2</ITRForm:C></ITRForm:A>.
using PathTexts = std::vector<std::pair<std::string, std::string>>;
std::string ElementsAt(const PathTexts& leaves);

// One element around the given content; a name without a prefix carries "ITRForm:".
std::string Element(std::string_view name, std::string_view content);

// The keys of a grid in write order: prefix, then for each "row:columns"
// entry the row followed by each column character ("cyla_", {"0:bc"} gives
// cyla_0b, cyla_0c).
std::vector<std::string> GridKeys(std::string_view prefix, std::initializer_list<std::string_view> rows);

} // namespace pelmora::test

#pragma once

#include "extraction/Extraction.h"
#include "store/IniFile.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Runs of the extraction on a return given as text (fill procedures, a whole
// driver, the acknowledgement) or on a sample return (the Form request), each
// in a folder of its own, with the data file they wrote read back; and the
// builders of the small returns the tests run them on.

namespace pelmora::test {

// A data file as a request left it: its text, for the order of sections and
// keys, and its values.
struct DataFile {
    std::string text;
    IniFile ini;

    // The value as written, or "<absent>" when the key was not written.
    std::string Value(std::string_view section, std::string_view key) const;
    // Section names and the keys of one section, in file order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(const std::string& section) const;
    bool Has(const std::string& section) const;
};

DataFile DataFileOf(std::string text);
// The file at path; an empty data file when there is none.
DataFile ReadDataFile(const std::string& path);

// Expects the section in written to hold the keys of the section in expected,
// in the same order, each with its expected value.
void ExpectSectionAsIn(const DataFile& written, const DataFile& expected, const std::string& section);
// The same for every section of expected; an expected file without sections
// fails.
void ExpectEverySectionAsIn(const DataFile& written, const DataFile& expected);

// What one run left: the data file, the running totals, the reports it showed
// and, when a procedure threw, the message. A run ended by an error leaves
// the file with what was written before, as a failed request does.
struct FillRun : DataFile {
    Totals totals{};
    std::vector<ReportChoice> shown;
    std::string error;
};

using Fills = std::initializer_list<FillProcedure>;

// Runs the fill procedures in the order given on a return of the form and
// year; a procedure that throws fails the test.
FillRun RunFills(const std::string& xml, int formNo, int assessYear, Fills fills);
// The same for procedures that are to end the run with an error: the test
// fails when none throws.
FillRun RunFailingFills(const std::string& xml, int formNo, int assessYear, Fills fills);

// Runs the whole driver of the form, or the acknowledgement, as a request
// does; an error or a report not shown once fails the test.
FillRun RunDriver(const std::string& xml, int formNo, int assessYear);
FillRun RunAcknowledgement(const std::string& xml, int formNo, int assessYear);

// Browses to a sample return under samples/ and runs the Form request on it,
// as the window does; a warning, an error or a report not shown once fails
// the test.
FillRun PrintSample(const std::string& file);

// A return of the form (1 to 6, 8) as an e-filing file holds it, with the
// given elements inside the form element: "<ITRETURN:ITR><ITR5FORM:ITR5>
// content</ITR5FORM:ITR5></ITRETURN:ITR>".
std::string ReturnOf(int formNo, const std::string& content);

// One element around the given content; a name without a prefix carries "ITRForm:".
std::string Element(std::string_view name, std::string_view content);

// Element texts at "/"-joined paths; names without a prefix carry "ITRForm:".
struct PathText {
    std::string path;
    std::string text;
};
using PathTexts = std::vector<PathText>;

// The elements that hold the texts, in the order the paths first name them.
// Paths that share a beginning share those elements, so each text is found by
// first-child steps: {{"A/B", "1"}, {"A/C", "2"}} gives
// <ITRForm:A><ITRForm:B>1</ITRForm:B><ITRForm:C>2</ITRForm:C></ITRForm:A>.
std::string ElementsAt(const PathTexts& texts);

// The keys of blank-separated key lists, in order: KeyList({"a b", "c"}) is
// {"a", "b", "c"}.
std::vector<std::string> KeyList(std::initializer_list<const char*> lists);

// The keys of a grid in write order: prefix, then for each "row:columns"
// entry the row followed by each column character ("cyla_", {"0:bc"} gives
// cyla_0b, cyla_0c).
std::vector<std::string> GridKeys(std::string_view prefix, std::initializer_list<std::string_view> rows);

} // namespace pelmora::test

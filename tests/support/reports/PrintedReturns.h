#pragma once

// A return printed end to end as the Form request prints it: Browse, the
// extraction, the report form the store chooses, the report prepared from
// its layout and written to a PDF, whose text the tests search.

#include "engine/PreparedReport.h"
#include "store/DataFileStore.h"
#include "store/IniFile.h"

#include <string>
#include <vector>

namespace pelmora::test {

struct PrintedReturn {
    ReportChoice choice;            // the report the store chose
    std::string layoutFile;         // the layout of that report
    engine::PreparedReport report;
    IniFile data;                   // the data file the request wrote
    std::string pdfWords;           // PdfWords() of the report's PDF
};

// The files of samples/ that print, in order of their names: every one but
// those that are there to show how a request fails.
std::vector<std::string> PrintableSamples();
// The name of a sample's test: its file name without ".xml", every character
// a test name cannot hold made "_" ("ITR1-2010-revised.xml" gives
// "ITR1_2010_revised").
std::string SampleTestName(const std::string& sampleFile);

// Prints a return given as text; with isVerification, the data file's
// IsVerification is set to it before the report is prepared.
PrintedReturn PrintReturnText(const std::string& returnText, const std::string& isVerification = "");
// The same for a file of samples/.
PrintedReturn PrintSampleReturn(const std::string& sampleFile, const std::string& isVerification = "");

// Whether the PDF's text holds text (its runs of white space made one blank)
// as a word run of its own.
bool InPdf(const PrintedReturn& printed, const std::string& text);

// "sheet n: text" for each text of the report whose lines stand beyond its
// box: wider than the room between its margins, or higher than the box.
std::vector<std::string> TextsOutsideTheirBoxes(const engine::PreparedReport& report);

// "sheet n: ..." for each pair of parallel rules drawn less than closerThan
// millimetres apart along 3 mm or more: two boxes that should share a rule
// or stand clear of each other (1.2 also finds the bands left a millimetre
// short of the next one).
std::vector<std::string> RulesBesideRules(const engine::PreparedReport& report, double closerThan = 1.0);

// "sheet n: "text" links to X" for each text of the report with a link that
// does not lead to the program's web site or does not name its address
// ("no text links to the web site" where none links at all).
std::vector<std::string> LinksAstray(const engine::PreparedReport& report);

// The texts of every sheet of the report, in the order they were printed.
std::vector<std::string> AllTexts(const engine::PreparedReport& report);

// The sheet (from 0) on which a text equal to text is first printed; the
// number of sheets when it is printed nowhere.
std::size_t SheetOf(const engine::PreparedReport& report, const std::string& text);
// The sheet (from 0) on which a text holding part is first printed; the
// number of sheets when it is printed nowhere.
std::size_t SheetHolding(const engine::PreparedReport& report, const std::string& part);

// text with the first occurrence of what replaced (the test fails when there
// is none).
std::string Replaced(std::string text, const std::string& what, const std::string& with);
// text without the first element of that name and all it holds.
std::string Without(const std::string& text, const std::string& element);

} // namespace pelmora::test

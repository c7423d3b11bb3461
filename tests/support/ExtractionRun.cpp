/*
 * Runs extraction on a return given as text in a throwaway folder and reads back the data file it
 * wrote. It either calls the chosen fill procedures on one store or runs a form's whole driver.
 * Both runs parse the text with ParseReturn, start from zero totals and write into a TempFolder
 * that is removed when the function returns, so the file is read before then. ReadDataFile keeps
 * the raw text beside the parsed IniFile so that sections and keys can be listed in file order.
 */
#include "tests/support/ExtractionRun.h"

#include "extraction/Drivers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pelmora::test {

std::vector<std::string> DataFile::Sections() const { return SectionNames(text); }

std::vector<std::string> DataFile::Keys(const std::string& section) const { return KeysOf(text, section); }

DataFile ReadDataFile(const std::string& path)
{
    DataFile file;
    file.text = ReadText(path);
    file.ini = IniFile::Parse(file.text);
    return file;
}

std::vector<std::string> KeyList(std::initializer_list<const char*> lists)
{
    std::vector<std::string> keys;
    for (const char* list : lists) {
        std::istringstream in(list);
        // Splitting on whitespace drops empty entries, so extra blanks or an empty list add no
        // keys.
        for (std::string key; in >> key;) keys.push_back(key);
    }
    return keys;
}

std::string ReturnOf(int formNo, const std::string& content)
{
    const std::string form = "ITR" + std::to_string(formNo) + "FORM:ITR" + std::to_string(formNo);
    return "<ITRETURN:ITR><" + form + ">" + content + "</" + form + "></ITRETURN:ITR>";
}

DataFile RunFills(const std::string& xml, int formNo, int assessYear, std::initializer_list<FillProcedure> fills)
{
    TempFolder folder;
    const ParsedReturn parsed = ParseReturn(xml, formNo, assessYear);
    Totals totals{};
    TIniControl store("ITR" + std::to_string(formNo), assessYear, {folder.WithSeparator(), {}});
    Extraction x{store, parsed.ret, totals};
    for (FillProcedure fill : fills) fill(x);
    // The file is read only after ShowReportForm, and before folder goes out of scope and the
    // folder is removed.
    store.ShowReportForm();
    return ReadDataFile(store.FilePath());
}

DataFile RunDriver(const std::string& xml, int formNo, int assessYear)
{
    TempFolder folder;
    const ParsedReturn parsed = ParseReturn(xml, formNo, assessYear);
    Totals totals{};
    const FormDriver driver = DriverOfForm(formNo);
    EXPECT_NE(driver, nullptr) << "no driver for form " << formNo;
    // A missing driver gives an empty DataFile after the failure is recorded, so the calling test
    // goes on and sees absent keys.
    if (!driver) return {};
    ShownReports reports;
    driver(parsed.ret, totals, {folder.WithSeparator(), reports.Shower()});
    EXPECT_EQ(reports.shown.size(), 1u);
    if (reports.shown.empty()) return {};
    // Only the first shown report's file is read; any other count has already failed the
    // expectation above.
    return ReadDataFile(reports.shown[0].dataFile);
}

} // namespace pelmora::test

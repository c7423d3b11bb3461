/*
 * Parses the XML return once, at construction. Fill opens a TIniControl named after the form, with
 * form 0 falling back to ITR1, in the run's own temporary folder, and records its path. It then
 * runs the procedure and calls ShowReportForm. Text, Ini and Value read that file again on every
 * call, so they need Fill to have run first.
 */
#include "tests/support/ExtractionFixture.h"

namespace pelmora::test {

ExtractionRun::ExtractionRun(const std::string& xml, int formNo, int assessYear)
    : parsed_(ParseReturn(xml, formNo, assessYear))
{
}

void ExtractionRun::Fill(const std::function<void(Extraction&)>& fill)
{
    TIniControl store("ITR" + std::to_string(parsed_.ret.FormNo == 0 ? 1 : parsed_.ret.FormNo),
                      parsed_.ret.AssessYear, {folder_.WithSeparator(), {}});
    dataFile_ = store.FilePath();
    Extraction x{store, parsed_.ret, totals_};
    fill(x);
    store.ShowReportForm();
}

std::string ExtractionRun::Text() const { return ReadText(dataFile_); }

IniFile ExtractionRun::Ini() const { return IniFile::Load(dataFile_); }

std::string ExtractionRun::Value(const std::string& section, const std::string& key) const
{
    const IniFile ini = Ini();
    const std::string* value = ini.Find(section, key);
    return value ? *value : "<absent>";
}

} // namespace pelmora::test

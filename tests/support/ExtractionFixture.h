#pragma once

#include "extraction/Extraction.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>

namespace pelmora::test {

// Runs fill procedures on a return given as XML text, into a data file in a
// folder of its own, and reads the written file back.
class ExtractionRun {
public:
    ExtractionRun(const std::string& xml, int formNo, int assessYear);

    // Runs the procedure; the store is closed afterwards so the file is complete.
    void Fill(const std::function<void(Extraction&)>& fill);

    const Totals& RunningTotals() const { return totals_; }
    // The data file's text and its parsed form.
    std::string Text() const;
    IniFile Ini() const;
    // A written value, or "<absent>" when the key was not written.
    std::string Value(const std::string& section, const std::string& key) const;

private:
    TempFolder folder_;
    ParsedReturn parsed_;
    Totals totals_{};
    std::string dataFile_;
};

} // namespace pelmora::test

#pragma once

#include "engine/DataSets.h"
#include "store/IniFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora::reports {

// The acknowledgement's report form: one data set, dsMain, of exactly one
// record, whose value handler maps the layouts' field names to the sections
// "Personal", "TI" and "Other" of the acknowledgement's data file.
class TFormNewAcknowledgement {
public:
    explicit TFormNewAcknowledgement(std::string dataFilePath);
    TFormNewAcknowledgement(const TFormNewAcknowledgement&) = delete;
    TFormNewAcknowledgement& operator=(const TFormNewAcknowledgement&) = delete;

    // Reads the data file afresh.
    void ReadDataFile();

    void dsMainFirst();
    void dsMainNext();
    bool dsMainCheckEOF() const;
    // The value of a field name (matched with its letter case), or no value
    // for a name the mapping does not know.
    std::optional<std::string> dsMainGetValue(const std::string& varName) const;

    std::int32_t RowNo() const { return rowNo_; }

    // The field names dsMain declares for its layouts; the value handler does
    // not consult them.
    static const std::array<std::string_view, 42>& dsMainFields();

    engine::DataSetRegistry DataSets();

private:
    std::string dataFilePath_;
    IniFile dataFile_;
    std::int32_t rowNo_ = 0;
};

} // namespace pelmora::reports

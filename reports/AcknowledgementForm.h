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
class AcknowledgementForm {
public:
    explicit AcknowledgementForm(std::string dataFilePath);
    AcknowledgementForm(const AcknowledgementForm&) = delete;
    AcknowledgementForm& operator=(const AcknowledgementForm&) = delete;

    // Reads the data file afresh.
    void ReadDataFile();

    void First();
    void Next();
    bool AtEnd() const;
    // The value of a field name (matched with its letter case), or no value
    // for a name the mapping does not know.
    std::optional<std::string> Value(const std::string& varName) const;

    std::int32_t RowNo() const { return rowNo_; }

    // The field names dsMain declares for its layouts; the value handler does
    // not consult them.
    static const std::array<std::string_view, 42>& FieldNames();

    engine::DataSetRegistry DataSets();

private:
    std::string dataFilePath_;
    IniFile dataFile_;
    std::int32_t rowNo_ = 0;
};

} // namespace pelmora::reports

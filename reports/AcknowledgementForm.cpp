#include "reports/AcknowledgementForm.h"

#include <array>
#include <string_view>

namespace pelmora::reports {

namespace {

// Field names read under the same key of "Personal".
constexpr std::array<std::string_view, 14> PersonalFields{
    "FormNo", "FormType", "StatusCode", "AsstYear", "Name", "Pan", "Add1",
    "Add2",   "Add3",     "Add4",       "City",     "State", "Ward", "User",
};

// Field names read from "TI" under the key left when "ti" is taken off.
constexpr std::array<std::string_view, 23> ComputationFields{
    "ti1",  "ti2",  "ti3",  "ti3a", "ti4",  "ti5",   "ti6",   "ti7a",  "ti7b", "ti7c", "ti7d", "ti7e",
    "ti8",  "ti9",  "ti10", "ti11", "ti12", "ti13",  "ti14a", "ti14b", "ti14c", "ti15", "ti16",
};

constexpr std::array<std::string_view, 2> OtherFields{"Last1", "Last2"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, const std::string& name)
{
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

} // namespace

AcknowledgementForm::AcknowledgementForm(std::string dataFilePath) : dataFilePath_(std::move(dataFilePath)) {}

void AcknowledgementForm::ReadDataFile() { dataFile_ = IniFile::Load(dataFilePath_); }

void AcknowledgementForm::First() { rowNo_ = 1; }

void AcknowledgementForm::Next() { ++rowNo_; }

bool AcknowledgementForm::AtEnd() const { return rowNo_ >= 2; }

std::optional<std::string> AcknowledgementForm::Value(const std::string& varName) const
{
    if (varName == "Heading")
        return "Receive with thanks from " + dataFile_.Read("Personal", "Name") + " a return of income"
               + " and/or return of fringe benefits in Form No. ITR-" + dataFile_.Read("Personal", "FormNo")
               + " for assessment" + " year " + dataFile_.Read("Personal", "AsstYear")
               + ", having the following particulars.";
    if (varName == "FileNo")
        return dataFile_.Read("Other", "FileNo") == "N" ? std::string{} : dataFile_.Read("Personal", "FileNo");
    if (Among(PersonalFields, varName)) return dataFile_.Read("Personal", varName);
    if (Among(ComputationFields, varName)) return dataFile_.Read("TI", varName.substr(2));
    if (Among(OtherFields, varName)) return dataFile_.Read("Other", varName);
    return std::nullopt;
}

const std::array<std::string_view, 42>& AcknowledgementForm::FieldNames()
{
    static constexpr std::array<std::string_view, 42> fields{
        "Heading", "FormNo", "AsstYear", "FileNo", "Name",  "Pan",   "Add1", "Add2",       "Add3",
        "Add4",    "City",   "State",    "StatusCode", "FormType", "Ward", "User", "ti1", "ti2",
        "ti3",     "ti3a",   "ti4",      "ti5",    "ti6",   "ti7a",  "ti7b", "ti7c",       "ti7d",
        "ti7e",    "ti8",    "ti9",      "ti10",   "ti11",  "ti12",  "ti13", "ti14a",      "ti14b",
        "ti14c",   "ti15",   "ti16",     "Last1",  "Last2", "SoftwareBy",
    };
    return fields;
}

engine::DataSetRegistry AcknowledgementForm::DataSets()
{
    return {{"dsMain",
             {[this] { First(); }, [this] { Next(); }, [this] { return AtEnd(); },
              [this](const std::string& field) { return Value(field); }}}};
}

} // namespace pelmora::reports

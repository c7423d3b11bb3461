#include "reports/ReturnReportForm.h"

#include "engine/Errors.h"
#include "files/ShownText.h"
#include "reports/DataSetTable.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace pelmora::reports {

namespace {

bool BlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), BlankOrControl);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), BlankOrControl).base();
    return first < last ? std::string(first, last) : std::string{};
}

} // namespace

ReturnReportForm::ReturnReportForm(const ReportEntry& report, std::string dataFilePath)
    : report_(report), dataFilePath_(std::move(dataFilePath))
{
}

void ReturnReportForm::ReadDataFile() { dataFile_ = DataFileIndex::Load(dataFilePath_); }

std::string ReturnReportForm::ReadIniValue(const std::string& section, const std::string& key) const
{
    return dataFile_.Read(section, key);
}

bool ReturnReportForm::IsSectionEmpty(const std::string& section) const
{
    return Trimmed(ReadIniValue(section, "SrNo")).empty();
}

std::int32_t ReturnReportForm::RowNo(const std::string& dataSet) const
{
    const auto it = rowNo_.find(dataSet);
    return it == rowNo_.end() ? 0 : it->second;
}

// A single record never ends; every field is the key of that name in its section.
engine::UserDataSet ReturnReportForm::SingleRecord(std::string section)
{
    return {
        [] {},
        [] {},
        [] { return false; },
        [this, section](const std::string& field) { return std::optional(ReadIniValue(section, field)); },
        true,
    };
}

// A list walks the row sections prefix + RowNo until one has no serial
// number. A later row whose serial number is "." continues the row before it
// (the placeholder row of an empty list is its first and only row).
engine::UserDataSet ReturnReportForm::List(const std::string& name, std::string prefix)
{
    std::int32_t& rowNo = rowNo_[name];
    std::string& row = rowSections_[name] = prefix + std::to_string(rowNo);
    const auto go = [&rowNo, &row, prefix](std::int32_t no) {
        rowNo = no;
        row = prefix + std::to_string(no);
    };
    engine::UserDataSet list{
        [go] { go(1); },
        [go, &rowNo] { go(static_cast<std::int32_t>(static_cast<std::uint32_t>(rowNo) + 1u)); },
        [this, &row] { return IsSectionEmpty(row); },
        [this, &row](const std::string& field) { return std::optional(ReadIniValue(row, field)); },
    };
    list.continuesRecord = [this, &row, &rowNo] { return rowNo > 1 && Trimmed(ReadIniValue(row, "SrNo")) == "."; };
    return list;
}

ReturnReportForm::EntryRange ReturnReportForm::ReadEntryRange(const std::string& section) const
{
    // A number that counts entries is read within what the section can
    // hold: From names an entry, from 1, and To leaves no more entries than
    // the section holds values, each entry having values of its own.
    const auto bound = [&](const char* key, std::int64_t least, std::int64_t most) -> std::optional<std::int64_t> {
        const std::string text = Trimmed(ReadIniValue(section, key));
        if (text.empty()) return std::nullopt;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most)
            throw engine::PreparationError("The data file " + dataFilePath_ + ", section [" + section + "], key " + key
                                           + ": \"" + QuotedValue(text) + "\" is not a number from "
                                           + std::to_string(least) + " to " + std::to_string(most));
        return value;
    };
    const std::optional<std::int64_t> from = bound("From", 1, std::numeric_limits<std::int32_t>::max());
    if (!from) return {};
    const std::optional<std::int64_t> to = bound("To", *from, *from - 1 + std::int64_t(dataFile_.KeyCount(section)));
    if (!to) return {};
    return {*from, *to};
}

// The entries of an annexure: record n is entry From + n - 1, up to To, as
// read when the list starts (none without them). A field's "#" stands for
// the entry's number ("hp_#1" of entry 3 reads hp_31), the field "#" is the
// number itself, and a field without it reads its key as it stands
// (Entries).
engine::UserDataSet ReturnReportForm::Entries(const std::string& name, std::string section)
{
    std::int32_t& rowNo = rowNo_[name];
    EntryRange& range = entryRanges_[name];
    auto number = [&range, &rowNo] { return range.from + rowNo - 1; };
    return {
        [this, &rowNo, &range, section] {
            rowNo = 1;
            range = ReadEntryRange(section);
        },
        [&rowNo] { rowNo = static_cast<std::int32_t>(static_cast<std::uint32_t>(rowNo) + 1u); },
        [&range, number] { return number() > range.to; },
        [this, section, number](const std::string& field) {
            const std::string n = std::to_string(number());
            if (field == "#") return std::optional(n);
            std::string key = field;
            if (const std::size_t at = key.find('#'); at != std::string::npos) key.replace(at, 1, n);
            return std::optional(ReadIniValue(section, key));
        },
    };
}

engine::DataSetRegistry ReturnReportForm::DataSets()
{
    engine::DataSetRegistry sets;
    for (const DataSetRow& row : DataSetTable()) {
        if (!HasDataSet(report_, row)) continue;
        const std::string name(row.name);
        switch (row.kind) {
        case DataSetKind::Single: sets[name] = SingleRecord(std::string(row.section)); break;
        case DataSetKind::List: sets[name] = List(name, std::string(row.section)); break;
        case DataSetKind::Entries: sets[name] = Entries(name, std::string(row.section)); break;
        }
    }
    return sets;
}

} // namespace pelmora::reports

#pragma once

#include "base/ReportTable.h"
#include "engine/DataSets.h"
#include "reports/DataFileIndex.h"
#include "base/ReportTable.h"

#include <cstdint>
#include <map>
#include <string>

namespace pelmora::reports {

// The report form of a return, one class for all thirteen: the report's
// entry of the report table chooses, through the data-set table, its data
// sets. The data sets read the data file through ReadIniValue and
// IsSectionEmpty; each list data set keeps its own row counter RowNo.
class ReturnReportForm {
public:
    // dataFilePath: the form's data file, beside the executable.
    ReturnReportForm(const ReportEntry& report, std::string dataFilePath);
    ReturnReportForm(const ReturnReportForm&) = delete;
    ReturnReportForm& operator=(const ReturnReportForm&) = delete;

    // Reads the data file afresh; the data sets then see what it holds.
    void ReadDataFile();

    // The value of Key in Section of the data file, empty when absent.
    std::string ReadIniValue(const std::string& section, const std::string& key) const;
    // Whether Section has no "SrNo" that is not blank.
    bool IsSectionEmpty(const std::string& section) const;
    std::int32_t RowNo(const std::string& dataSet) const;

    // The form's data sets, their handlers bound to this form.
    engine::DataSetRegistry DataSets();

private:
    engine::UserDataSet SingleRecord(std::string section);
    engine::UserDataSet List(const std::string& name, std::string prefix);
    engine::UserDataSet Entries(const std::string& name, std::string section);

    // The entries From to To of an annexure's section; none while either
    // is missing.
    struct EntryRange {
        std::int64_t from = 1;
        std::int64_t to = 0;
    };
    // Throws PreparationError naming the data file, the section and the key
    // of a From or To that is no number, or one beyond what the section can
    // hold.
    EntryRange ReadEntryRange(const std::string& section) const;

    const ReportEntry& report_;
    std::string dataFilePath_;
    DataFileIndex dataFile_;
    std::map<std::string, std::int32_t> rowNo_;
    std::map<std::string, std::string> rowSections_; // of each list, the section of its row RowNo
    std::map<std::string, EntryRange> entryRanges_; // of each annexure's data set, once it has started
};

} // namespace pelmora::reports

#pragma once

#include "base/FormSet.h"
#include "base/ReportTable.h"

#include <span>
#include <string_view>

namespace pelmora::reports {

// A single record of one section; a list of numbered row sections; or the
// numbered entries of one section, an annexure's (keys From and To number
// the first and the last; a field's "#" stands for the entry's number).
enum class DataSetKind { Single, List, Entries };

// One data set of the return report forms: which section (a single record,
// entries) or which row prefix (a list) it reads, and the forms of the
// earlier years and of 2010 that have it.
struct DataSetRow {
    std::string_view name;
    DataSetKind kind;
    std::string_view section; // a list's row prefix ends in "-"
    FormSet earlierForms;
    FormSet forms2010;
};

std::span<const DataSetRow> DataSetTable();

// Whether the report form of a return's report has the data set.
bool HasDataSet(const ReportEntry& report, const DataSetRow& row);

} // namespace pelmora::reports

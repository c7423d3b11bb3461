#pragma once

#include "engine/PreparedReport.h"

#include <array>
#include <span>
#include <string_view>

namespace pelmora::reports {

// One report of a report form: its layout file in the layouts folder and its
// preview settings.
struct ReportEntry {
    std::string_view report; // "frxReport1", "frxReport_2009_2010" ...
    std::string_view layoutFile;
    engine::PreviewOptions preview;
};

// One report form: the data file it reads and its reports. A return's form
// takes its data sets from the data-set table by formNo and year group; the
// acknowledgement's form (formNo 0) has a data set of its own.
struct ReportFormEntry {
    std::string_view formClass;
    std::string_view dataFile;
    int formNo;
    bool of2010;
    std::array<ReportEntry, 2> reports; // an unused slot has an empty name
};

std::span<const ReportFormEntry> ReportFormTable();

const ReportFormEntry* FindReportForm(std::string_view formClass);
const ReportEntry* FindReport(const ReportFormEntry& form, std::string_view report);

} // namespace pelmora::reports

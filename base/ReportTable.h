#pragma once

#include <span>
#include <string_view>

namespace pelmora {

// How the preview first shows a report: fitted to the page width or without
// a zoom mode, and whether the user may change the texts of its pages.
struct PreviewStart {
    bool pageWidth;
    bool editing;
};

// One report, chosen by the form name of the data-file store and the
// assessment year, and known by its layout: its layout file in the layouts
// folder, which no other report has, the data file it reads and how its
// preview opens.
struct ReportEntry {
    std::string_view formName; // "ITR1" .. "ITR6", "ITR8", "ACK", "ACK2010"
    int assessYear;            // 0 for every year that has no entry of its own
    std::string_view layoutFile;
    std::string_view dataFile;
    PreviewStart preview;

    // The return form whose data sets the report form has; 0 for the
    // acknowledgement, whose form has a data set of its own.
    int FormNo() const;
    // Whether the report form is one of the 2010 layouts, whose data sets
    // differ from those of the earlier years.
    bool Of2010() const { return assessYear == 2010; }
};

std::span<const ReportEntry> ReportTable();

// The report of a form name and assessment year; nullptr for a form name
// that has none. The name is matched exactly, letter case included.
const ReportEntry* FindReport(std::string_view formName, int assessYear);

} // namespace pelmora

#pragma once

#include "engine/export/ExportFormats.h"
#include "engine/export/Numbering.h"
#include "engine/export/TextGrid.h"

#include <QString>

#include <vector>

// The look of a spreadsheet cell, taken from the text it holds, shared by
// the spreadsheet formats.

namespace pelmora::engine::exports {

struct CellStyle {
    QString family;
    double points = 10; // font size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign align = HAlign::Left;
    Frame frame;         // the sides of the text's frame become cell borders
    bool number = false; // a whole number, shown as printed

    bool operator<(const CellStyle& other) const;
};

CellStyle CellStyleOf(const GridText& cell);

// The distinct cell styles of a workbook.
using CellStyles = Numbering<CellStyle>;

// The cell grids of every sheet and the styles of their cells, for the
// formats that list the styles before the sheets.
struct Workbook {
    std::vector<TextGrid> grids;
    CellStyles styles;
};
Workbook CollectWorkbook(const ExportJob& job);

// Sheet names of the workbooks: "Page 1", "Page 2" ...
QString SheetName(std::size_t index);

} // namespace pelmora::engine::exports

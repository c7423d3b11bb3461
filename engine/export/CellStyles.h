#pragma once

#include "engine/export/ExportFormats.h"
#include "engine/export/TextGrid.h"

#include <QString>

#include <map>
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

// The distinct styles of a workbook, numbered from 0 in the order met.
class CellStyles {
public:
    int IdOf(const CellStyle& style);
    const std::vector<CellStyle>& All() const { return styles_; }

private:
    std::map<CellStyle, int> ids_;
    std::vector<CellStyle> styles_;
};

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

#pragma once

#include <QJsonObject>

#include <string>
#include <vector>

// Checks that an export without positions keeps the page's rows and
// columns: the texts of a printed row stand on one line (or row of cells) in
// their order, and texts aligned on the page stay aligned.

namespace pelmora::test {

// A printed row of a report, its texts from left to right, and texts that
// are aligned on one edge of the page.
struct PrintedLayout {
    std::vector<std::string> row;
    std::vector<std::string> rightAligned; // end on one column
    std::vector<std::string> leftAligned;  // start on one column
};

// The layout of each of ReportsUnderTest(), in its order.
const PrintedLayout& LayoutOf(std::size_t report);

// Lines of text: characters are columns.
void ExpectLinesAsPrinted(const std::vector<std::string>& lines, const PrintedLayout& layout);

// A sheet of cells as a reader prints it ({"rows": [[text, ...]]}): cells
// are columns.
void ExpectCellsAsPrinted(const QJsonObject& sheet, const PrintedLayout& layout);

// Every text of the cells of a sheet, one per line.
std::string CellTexts(const QJsonObject& sheet);

} // namespace pelmora::test

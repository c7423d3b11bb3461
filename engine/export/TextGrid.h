#pragma once

#include "engine/PreparedReport.h"
#include "engine/Units.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The texts of a sheet laid on a grid of rows and columns, for the exports
// that write text without positions: plain text, CSV and the spreadsheets.
// Texts whose lines stand at about the same height share a row; a text with
// line breaks takes one row per line. A check box stands there as "[X]"
// when ticked and "[ ]" when clear, so that the reader sees every choice.

namespace pelmora::engine::exports {

struct GridText {
    QString text;               // one line of a printed text
    const PreparedText* source; // the text it comes from, for its style
    int row = 0;
    int column = 0;
    int span = 1;               // columns covered (cell grids)
};

struct TextGrid {
    std::vector<double> rowTops;     // millimetres from the paper's top, one per row
    std::vector<double> lineHeights; // of the tallest line of each row, millimetres
    std::vector<double> columnEdges; // cell grids: column c runs from edge c to edge c + 1
    std::vector<GridText> texts;     // by row, then by column
    // The texts that stand for the sheet's check boxes, which the grid's
    // texts may point to.
    std::shared_ptr<const std::vector<PreparedText>> checkMarks;
};

// The text a check box stands as in the grids: "[X]" or "[ ]".
QString CheckMarkText(bool checked);

// The grid of the spreadsheets and CSV: the columns are the left and right
// edges of the text boxes; each text stands in the column of its box's left
// edge and spans the columns up to its right edge, short of the next text of
// its row. Two texts that start in the same cell share it. A turned text,
// alone on its row, spans the whole row. The check boxes' texts are set in
// markStyle, the report's style.
TextGrid CellGrid(const Sheet& sheet, const TextStyle& markStyle);

// The width of a character of the text formats: twelve to the inch, the
// elite pitch of a matrix printer; seventeen to the inch in its condensed
// print.
inline constexpr double CharacterWidthMm = MmPerInch / 12;
inline constexpr double CondensedCharacterWidthMm = MmPerInch / 17;

// The grid of the text formats: a column is a character; each text stands
// where its box and alignment put it in characters of the given width, and
// at least one blank after the text before it on its row. A text that wraps
// in its box (a column's heading) keeps its lines, wrapped at the characters
// its box holds. The check boxes' texts are set in markStyle, the report's
// style.
TextGrid CharacterGrid(const Sheet& sheet, const TextStyle& markStyle, double characterWidthMm = CharacterWidthMm);

// The height of a row: down to the next row, and at least its tallest line.
double RowHeightMm(const TextGrid& grid, std::size_t row);

// The width of a column of a cell grid.
double ColumnWidthMm(const TextGrid& grid, std::size_t column);

// The rows of a character grid as lines of text, without trailing blanks.
std::vector<QString> GridLines(const TextGrid& grid);

// The number a spreadsheet may hold for a printed text that is a plain whole
// number ("-300", "654875"; not "0510308", "Nil" or "1,000"), showing it
// exactly as printed; none for any other text.
std::optional<double> PrintedWholeNumber(const QString& text);

} // namespace pelmora::engine::exports

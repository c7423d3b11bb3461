#include "engine/export/TextGrid.h"

#include "engine/FontMap.h"
#include "engine/TextBox.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pelmora::engine::exports {

namespace {

// The room that "[X]" takes at the body size of a spreadsheet's cell.
constexpr double CheckMarkWidthMm = 6.0;
// Lines whose middles lie closer than this share a row.
constexpr double RowToleranceMm = 2.0;
// Box edges closer than this make one column edge.
constexpr double EdgeToleranceMm = 1.0;

struct Piece {
    QString line;
    const PreparedText* source;
    double middle;     // of the printed line, millimetres from the paper's top
    double lineHeight; // millimetres
    bool alone;        // a line of a turned text: a row of its own
};

// The texts that stand for the sheet's check boxes, at the boxes' places.
std::shared_ptr<const std::vector<PreparedText>> CheckMarks(const Sheet& sheet, const TextStyle& style)
{
    auto marks = std::make_shared<std::vector<PreparedText>>();
    for (const PreparedItem& item : sheet.items)
        if (const auto* c = std::get_if<PreparedCheck>(&item)) {
            // "[X]" is wider than the box it stands for: it takes room to
            // the box's left, where the label of a box never stands.
            PreparedText mark;
            mark.box = c->box;
            mark.box.setLeft(std::min(c->box.left(), c->box.right() - CheckMarkWidthMm));
            mark.text = CheckMarkText(c->checked);
            TextLook look;
            look.style = style;
            mark.look = KeptLook(look);
            marks->push_back(std::move(mark));
        }
    return marks;
}

// A text's lines: its own line breaks and, for a text that wraps in its box
// when given a character width, the words wrapped at the characters its box
// holds (the text formats, whose characters all have that width).
QStringList LinesOf(const PreparedText& t, std::optional<double> characterWidthMm)
{
    const QStringList lines = t.text.split(QLatin1Char('\n'));
    if (!t.look->wrap || !characterWidthMm || t.look->rotation != 0) return lines;
    const TextGaps gaps = GapsOf(t.look->frame);
    const auto room = qsizetype(std::max(1.0, (t.box.width() - (gaps.left + gaps.right) / PxPerMm) / *characterWidthMm));
    QStringList wrapped;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > room) {
                wrapped << current;
                current.clear();
            }
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        wrapped << current;
    }
    return wrapped;
}

// Every printed line of the sheet's texts and check marks, where the
// painter puts it.
std::vector<Piece> Pieces(const Sheet& sheet, const std::vector<PreparedText>& checkMarks,
                          std::optional<double> characterWidthMm)
{
    InstallFontSubstitutions();
    std::vector<const PreparedText*> texts;
    for (const PreparedItem& item : sheet.items)
        if (const auto* t = std::get_if<PreparedText>(&item)) texts.push_back(t);
    for (const PreparedText& mark : checkMarks) texts.push_back(&mark);
    std::vector<Piece> pieces;
    for (const PreparedText* t : texts) {
        if (t->text.trimmed().isEmpty()) continue;
        const QStringList lines = LinesOf(*t, characterWidthMm);
        const double lineHeight = QFontMetricsF(FontOf(t->look->style)).height() / PxPerMm;
        const double total = lineHeight * lines.size();
        const double gap = TextGapY / PxPerMm;
        double top = t->box.center().y() - total / 2;
        if (t->look->vAlign == VAlign::Top) top = t->box.top() + gap;
        if (t->look->vAlign == VAlign::Bottom) top = t->box.bottom() - gap - total;
        // A turned text runs across the lines of the block beside it; its
        // lines become rows of their own just above that block.
        const bool turned = t->look->rotation != 0;
        for (int k = 0; k < lines.size(); ++k) {
            if (lines[k].trimmed().isEmpty()) continue;
            const double middle = turned ? t->box.top() + k * 1e-3 : top + (k + 0.5) * lineHeight;
            pieces.push_back({lines[k], t, middle, lineHeight, turned});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.middle < b.middle; });
    return pieces;
}

// Groups the pieces into rows and sets each text's row.
TextGrid Rows(const std::vector<Piece>& pieces)
{
    TextGrid grid;
    double rowMiddle = 0;
    bool rowAlone = false;
    for (const Piece& piece : pieces) {
        const double top = piece.middle - piece.lineHeight / 2;
        if (grid.rowTops.empty() || piece.alone || rowAlone || piece.middle - rowMiddle > RowToleranceMm) {
            grid.rowTops.push_back(top);
            grid.lineHeights.push_back(piece.lineHeight);
            rowMiddle = piece.middle;
            rowAlone = piece.alone;
        }
        grid.rowTops.back() = std::min(grid.rowTops.back(), top);
        grid.lineHeights.back() = std::max(grid.lineHeights.back(), piece.lineHeight);
        grid.texts.push_back({piece.line, piece.source, int(grid.rowTops.size()) - 1});
    }
    return grid;
}

void SortByRowAndColumn(TextGrid& grid)
{
    std::stable_sort(grid.texts.begin(), grid.texts.end(), [](const GridText& a, const GridText& b) {
        return std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
}

int EdgeIndex(const std::vector<double>& edges, double x)
{
    const auto at = std::upper_bound(edges.begin(), edges.end(), x + EdgeToleranceMm / 2);
    return std::max(0, int(at - edges.begin()) - 1);
}

// The character where a line starts: left-aligned lines by their first
// letter, right-aligned ones by their last, so that a column of amounts ends
// on one character, centred ones by their middle.
int StartColumn(const Piece& piece, double characterWidthMm)
{
    const PreparedText& t = *piece.source;
    const double gap = TextGapX / PxPerMm;
    const double length = double(piece.line.size());
    const HAlign align = t.look->rotation == 0 ? t.look->hAlign : HAlign::Left;
    double start = (t.box.left() + gap) / characterWidthMm;
    if (align == HAlign::Right) start = (t.box.right() - gap) / characterWidthMm - length;
    if (align == HAlign::Center) start = t.box.center().x() / characterWidthMm - length / 2;
    return std::max(0, int(std::lround(start)));
}

} // namespace

TextGrid CellGrid(const Sheet& sheet, const TextStyle& markStyle)
{
    auto marks = CheckMarks(sheet, markStyle);
    const std::vector<Piece> pieces = Pieces(sheet, *marks, std::nullopt);
    TextGrid grid = Rows(pieces);
    grid.checkMarks = std::move(marks);

    std::vector<double> edges;
    for (const Piece& piece : pieces) {
        edges.push_back(piece.source->box.left());
        edges.push_back(piece.source->box.right());
    }
    std::sort(edges.begin(), edges.end());
    for (double edge : edges)
        if (grid.columnEdges.empty() || edge - grid.columnEdges.back() > EdgeToleranceMm) grid.columnEdges.push_back(edge);

    const int lastEdge = int(grid.columnEdges.size()) - 1;
    for (GridText& text : grid.texts) {
        text.column = EdgeIndex(grid.columnEdges, text.source->box.left());
        const int end = text.source->look->rotation != 0 ? lastEdge : EdgeIndex(grid.columnEdges, text.source->box.right());
        text.span = std::max(1, end - text.column);
    }
    SortByRowAndColumn(grid);

    // Two texts starting in one cell share it; a span stops at the next text.
    std::vector<GridText> merged;
    for (GridText& text : grid.texts) {
        if (!merged.empty() && merged.back().row == text.row) {
            GridText& before = merged.back();
            if (before.column == text.column) {
                before.text += QLatin1Char(' ') + text.text;
                before.span = std::max(before.span, text.span);
                continue;
            }
            before.span = std::min(before.span, text.column - before.column);
        }
        merged.push_back(std::move(text));
    }
    grid.texts = std::move(merged);
    return grid;
}

TextGrid CharacterGrid(const Sheet& sheet, const TextStyle& markStyle, double characterWidthMm)
{
    auto marks = CheckMarks(sheet, markStyle);
    const std::vector<Piece> pieces = Pieces(sheet, *marks, characterWidthMm);
    TextGrid grid = Rows(pieces);
    grid.checkMarks = std::move(marks);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        grid.texts[i].column = StartColumn(pieces[i], characterWidthMm);
    SortByRowAndColumn(grid);
    for (std::size_t i = 1; i < grid.texts.size(); ++i) {
        const GridText& before = grid.texts[i - 1];
        GridText& text = grid.texts[i];
        if (before.row == text.row) text.column = std::max(text.column, before.column + int(before.text.size()) + 1);
    }
    return grid;
}

double RowHeightMm(const TextGrid& grid, std::size_t row)
{
    const double down = row + 1 < grid.rowTops.size() ? grid.rowTops[row + 1] - grid.rowTops[row] : 0;
    return std::max(down, grid.lineHeights[row]);
}

double ColumnWidthMm(const TextGrid& grid, std::size_t column)
{
    return column + 1 < grid.columnEdges.size() ? grid.columnEdges[column + 1] - grid.columnEdges[column] : 0;
}

std::vector<QString> GridLines(const TextGrid& grid)
{
    std::vector<QString> lines(grid.rowTops.size());
    for (const GridText& text : grid.texts) {
        QString& line = lines[std::size_t(text.row)];
        line = line.leftJustified(text.column, QLatin1Char(' ')) + text.text;
    }
    for (QString& line : lines) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1].isSpace()) --end;
        line.truncate(end);
    }
    return lines;
}

QString CheckMarkText(bool checked) { return checked ? QStringLiteral("[X]") : QStringLiteral("[ ]"); }

std::optional<double> PrintedWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]{0,14})$"));
    if (!number.match(text).hasMatch() || text == QLatin1String("-0")) return std::nullopt;
    return text.toDouble();
}

} // namespace pelmora::engine::exports

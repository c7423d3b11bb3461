#include "engine/LayoutShorthands.h"

#include "engine/LayoutIncludes.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace pelmora::engine::reading {

namespace {

const Frame AllSides{true, true, true, true, 1};

const Names ItemAttributes =
    Names{"no", "label", "box", "key", "dataSet", "col", "indent", "rows", "align", "valueBold", "labelSize"}
    + StyleAttributes();

TextObject Cell(QRectF box, std::string text, const TextStyle& style, HAlign align, bool framed)
{
    TextObject t;
    t.box = box;
    t.text = std::move(text);
    t.style = style;
    t.hAlign = align;
    if (framed) t.frame = AllSides;
    return t;
}

TextObject FieldCell(QRectF box, FieldRef field, const TextStyle& style, HAlign align, bool framed)
{
    TextObject t = Cell(box, {}, style, align, framed);
    t.name = field.field;
    t.field = std::move(field);
    return t;
}

std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
    return text;
}

// An <item> of an <items>, with the value column it fills.
struct ItemLine {
    Element item;
    int col;
};

// The lines of an <items>, and how many value columns they rule: as many as
// their highest col, or every value column of the form, those no item of
// theirs uses too ("columns").
struct ItemLines {
    std::vector<ItemLine> lines;
    int columns;
};

ItemLines ReadItemLines(const Element& e)
{
    ItemLines read{{}, e.Integer("columns", 1)};
    if (read.columns < 1) e.Fail("\"columns\" counts value columns, at least 1");
    ForEachChild(e.source, e.node, [&](const Source& source, pugi::xml_node child) {
        if (std::string_view(child.name()) != "item") Fail(source, child, "<items> holds <item> elements only");
        const Element item(source, child, ItemAttributes);
        const int col = item.Integer("col", 1);
        if (col < 1) item.Fail("\"col\" counts value columns from the right, starting at 1");
        read.columns = std::max(read.columns, col);
        read.lines.push_back({item, col});
    });
    return read;
}

} // namespace

// A run of printed form lines, one <item> per line:
//   item number | label ............ | box number | value
// Values stand in columns counted from the right edge (col 1 the outermost).
void ReadItems(const Element& e, const Context& context, std::vector<LayoutObject>& out)
{
    const TextStyle style = ReadStyle(e, context.style);
    const double x = e.Number("x", 0);
    double y = e.RequiredNumber("y");
    const double w = e.Number("w", context.width - x);
    const double rowHeight = e.Number("rowHeight", 5);
    const double noWidth = e.Number("no", 8);
    const double boxWidth = e.Number("box", 0);
    const double valueWidth = e.Number("value", 35);
    const std::string dataSet = e.Text("dataSet", context.dataSet);
    const HAlign valueAlign = ReadHAlign(e, HAlign::Right);
    const bool valueBold = e.Flag("valueBold", style.bold);
    const std::string frame = e.Text("frame", "values");
    if (frame != "cells" && frame != "values" && frame != "none")
        e.Fail("\"frame\" of <items> is cells, values or none");
    const bool cells = frame == "cells";
    const ItemLines read = ReadItemLines(e);
    const int columns = read.columns;

    auto valueLeft = [&](int col) { return x + w - col * valueWidth - (col - 1) * boxWidth; };
    for (const ItemLine& line : read.lines) {
        const Element& item = line.item;
        const TextStyle itemStyle = ReadStyle(item, style);
        // A long label may be set smaller than the rest of its line.
        TextStyle labelStyle = itemStyle;
        labelStyle.pixelSize = item.Integer("labelSize", itemStyle.pixelSize);
        if (labelStyle.pixelSize <= 0) item.Fail("\"labelSize\" must be above 0");
        const double h = rowHeight * item.Number("rows", 1);
        const bool hasValue = item.Has("key");
        const bool hasBox = item.Has("box");
        // A line without value and box number is a heading: its label takes the whole line.
        const bool heading = !hasValue && !hasBox;
        const double labelRight = heading ? x + w : valueLeft(cells ? columns : line.col) - boxWidth;
        const double indent = item.Number("indent", 0);

        out.emplace_back(Cell(QRectF(x, y, noWidth, h), item.Text("no"), itemStyle, HAlign::Center, cells));
        // A ruled label keeps the framed margin from its rule; an indented
        // one stands off by its indent inside the ruled cell.
        const bool framedLabel = cells && indent == 0;
        TextObject label = Cell(QRectF(x + noWidth + indent, y, labelRight - x - noWidth - indent, h),
                                item.Text("label"), labelStyle, HAlign::Left, framedLabel);
        label.wrap = h > rowHeight;
        out.emplace_back(std::move(label));
        if (cells && !framedLabel) out.emplace_back(RectObject{QRectF(x + noWidth, y, labelRight - x - noWidth, h), 1});

        for (int col = 1; col <= columns && !heading; ++col) {
            const bool mine = col == line.col;
            if (!mine && !cells) continue;
            const double left = valueLeft(col);
            const bool frameIt = cells || (mine && hasValue);
            if (boxWidth > 0)
                out.emplace_back(Cell(QRectF(left - boxWidth, y, boxWidth, h), mine ? item.Text("box") : std::string{},
                                      itemStyle, HAlign::Center, frameIt || (mine && hasBox)));
            const QRectF valueBox(left, y, valueWidth, h);
            if (mine && hasValue) {
                TextStyle valueStyle = itemStyle;
                valueStyle.bold = item.Flag("valueBold", valueBold);
                out.emplace_back(FieldCell(valueBox, ReadFieldRef(item, "key", dataSet), valueStyle,
                                           ReadHAlign(item, valueAlign), true));
            } else if (frameIt) {
                out.emplace_back(RectObject{valueBox, 1});
            }
        }
        y += h;
    }
}

// A grid of value boxes bound to keys made from a pattern, with optional
// column heads above and row labels at the left. A column named "-" is an
// empty framed box; a grid without rows prints its heads only. A grid
// without y stands right below the object before it, so that grids stacked
// one below the other need no coordinates reckoned from their rows.
void ReadGrid(const Element& e, const Context& context, std::vector<LayoutObject>& out)
{
    const TextStyle style = ReadStyle(e, context.style);
    const double x = e.Number("x", 0);
    if (!e.Has("y") && out.empty()) e.Fail("<grid> without \"y\" stands below the object before it, and there is none");
    double y = e.Has("y") ? e.RequiredNumber("y") : BottomOf(out.back());
    const double cellWidth = e.Number("cellWidth", 30);
    const double cellHeight = e.Number("cellHeight", 5);
    const std::vector<std::string> rows = e.Words("rows");
    const std::vector<std::string> cols = e.Words("cols");
    const std::vector<std::string> labels = SplitBars(e.Text("labels"));
    const std::vector<std::string> heads = SplitBars(e.Text("heads"));
    if (cols.empty() || (rows.empty() && heads.empty())) e.Fail("<grid> needs cols, and rows or heads");
    const std::string pattern = rows.empty() ? std::string{} : e.RequiredText("key");
    const std::string dataSet = e.Text("dataSet", context.dataSet);
    if (dataSet.empty() && !rows.empty()) e.Fail("<grid> needs a data set: set dataSet here or on its band");
    if (!labels.empty() && labels.size() != rows.size()) e.Fail("<grid> has one label per row");
    if (!heads.empty() && heads.size() != cols.size()) e.Fail("<grid> has one head per column");
    const double labelWidth = labels.empty() ? 0 : e.Number("labelWidth", 40);
    const HAlign align = ReadHAlign(e, HAlign::Right);

    if (!heads.empty()) {
        const double headHeight = e.Number("headHeight", cellHeight);
        for (std::size_t c = 0; c < cols.size(); ++c) {
            TextObject head = Cell(QRectF(x + labelWidth + c * cellWidth, y, cellWidth, headHeight), heads[c], style,
                                   HAlign::Center, true);
            head.wrap = true;
            out.emplace_back(std::move(head));
        }
        y += headHeight;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!labels.empty()) {
            TextObject label = Cell(QRectF(x, y, labelWidth, cellHeight), labels[r], style, HAlign::Left, true);
            label.wrap = true;
            out.emplace_back(std::move(label));
        }
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const QRectF box(x + labelWidth + c * cellWidth, y, cellWidth, cellHeight);
            if (cols[c] == "-") {
                out.emplace_back(RectObject{box, 1});
                continue;
            }
            const std::string key = Replace(Replace(pattern, "{row}", rows[r]), "{col}", cols[c]);
            out.emplace_back(FieldCell(box, FieldRef{dataSet, key}, style, align, true));
        }
        y += cellHeight;
    }
}

namespace {

// A <column> of a list table: its data cell, its caption and number above
// it, and the total below it.
struct TableColumn {
    double w = -1; // -1: a share of the width the other columns leave
    std::string key, caption, no, total;
    HAlign align = HAlign::Left;
    TextStyle style;
    bool grow = false;
};

// A <heading> line above a list table's captions.
struct TableHeading {
    std::string text;
    TextStyle style;
    HAlign align;
    double h;
};

// What a <table> holds: its heading lines and its columns, in their order.
struct TableParts {
    std::vector<TableHeading> headings;
    std::vector<TableColumn> columns;
};

TableParts ReadTableParts(const Element& e, const TextStyle& style, double rowHeight)
{
    TableParts parts;
    ForEachChild(e.source, e.node, [&](const Source& source, pugi::xml_node child) {
        const std::string_view kind = child.name();
        if (kind == "heading") {
            const Element h(source, child, Names{"h", "align"} + StyleAttributes());
            TextStyle hs = style;
            hs.bold = true;
            parts.headings.push_back(
                {h.Content(), ReadStyle(h, hs), ReadHAlign(h, HAlign::Left), h.Number("h", rowHeight)});
        } else if (kind == "column") {
            const Element c(source, child, Names{"key", "w", "align", "no", "total", "grow"} + StyleAttributes());
            TableColumn column;
            column.w = c.Number("w", -1);
            column.key = c.RequiredText("key");
            column.caption = c.Content();
            column.no = c.Text("no");
            column.total = c.Text("total");
            column.align = ReadHAlign(c, HAlign::Left);
            column.style = ReadStyle(c, style);
            column.grow = c.Flag("grow", false);
            parts.columns.push_back(std::move(column));
        } else {
            Fail(source, child, "a <table> holds <heading> and <column> elements only");
        }
    });
    if (parts.columns.empty()) e.Fail("a <table> has at least one <column>");
    return parts;
}

// Columns without a width share what the table's width leaves. Returns the
// width of all the columns.
double ShareColumnWidths(const Element& e, const Context& context, double x, std::vector<TableColumn>& columns)
{
    double fixed = 0;
    int open = 0;
    for (const TableColumn& c : columns) (c.w < 0 ? ++open : (fixed += c.w, 0));
    if (open > 0) {
        const double w = e.Number("w", context.width - x);
        const double share = (w - fixed) / open;
        if (share <= 0) e.Fail("the table's columns leave no width for those without \"w\"");
        for (TableColumn& c : columns)
            if (c.w < 0) c.w = share;
    }
    double width = 0;
    for (const TableColumn& c : columns) width += c.w;
    return width;
}

// The header band: the heading lines across the table, then each column's
// caption and, where any column has one, the column numbers below them.
// captionsTop is where the captions begin, below the headings.
Band TableHeader(const Element& e, const TableParts& parts, double x, double width, const TextStyle& style,
                 double rowHeight, double& captionsTop)
{
    Band header;
    header.startNewSheet = e.Flag("newSheet", false);
    double y = 0;
    for (const TableHeading& h : parts.headings) {
        TextObject t = Cell(QRectF(x, y, width, h.h), h.text, h.style, h.align, false);
        t.wrap = true;
        // The first heading names the table's schedule: its first line, or
        // the name the table gives.
        if (&h == &parts.headings.front()) t.schedule = e.Text("schedule", h.text.substr(0, h.text.find('\n')));
        header.objects.emplace_back(std::move(t));
        y += h.h;
    }
    const double captionHeight = e.Number("captionHeight", 2 * rowHeight);
    TextStyle captionStyle = style;
    captionStyle.pixelSize = e.Integer("captionSize", style.pixelSize);
    const bool numbered =
        std::any_of(parts.columns.begin(), parts.columns.end(), [](const TableColumn& c) { return !c.no.empty(); });
    const double numbersHeight = numbered ? e.Number("numbersHeight", rowHeight) : 0;
    double left = x;
    for (const TableColumn& c : parts.columns) {
        TextObject caption = Cell(QRectF(left, y, c.w, captionHeight), c.caption, captionStyle, HAlign::Center, true);
        caption.wrap = true;
        header.objects.emplace_back(std::move(caption));
        if (numbered)
            header.objects.emplace_back(
                Cell(QRectF(left, y + captionHeight, c.w, numbersHeight), c.no, captionStyle, HAlign::Center, true));
        left += c.w;
    }
    header.height = y + captionHeight + numbersHeight;
    captionsTop = y;
    return header;
}

// The framed cells of one record, a column's field in each.
void AddRecordCells(const std::vector<TableColumn>& columns, double x, double rowHeight, DataBand& band)
{
    double left = x;
    for (const TableColumn& c : columns) {
        TextObject cell =
            FieldCell(QRectF(left, 0, c.w, rowHeight), FieldRef{band.dataSet, c.key}, c.style, c.align, true);
        cell.grow = c.grow;
        cell.wrap = c.grow;
        band.objects.emplace_back(std::move(cell));
        left += c.w;
    }
}

// The footer band, where a column has a total or the table a note or a
// total's label: the note (or the label) fills the cells before the first
// total, and each total stands under its column.
std::optional<Band> TableFooter(const Element& e, const std::vector<TableColumn>& columns, double x,
                                const TextStyle& style, double rowHeight, const std::string& totalsDataSet)
{
    const bool totals =
        std::any_of(columns.begin(), columns.end(), [](const TableColumn& c) { return !c.total.empty(); });
    if (totals && totalsDataSet.empty()) e.Fail("the totals of a <table> need a data set: set totalsDataSet");
    if (!totals && !e.Has("note") && !e.Has("totalLabel")) return std::nullopt;
    Band footer;
    const double h = e.Number("footerHeight", rowHeight);
    footer.height = h;
    std::size_t firstTotal = 0;
    while (firstTotal < columns.size() && columns[firstTotal].total.empty()) ++firstTotal;
    double noteWidth = 0;
    for (std::size_t i = 0; i < firstTotal; ++i) noteWidth += columns[i].w;
    std::string note = e.Text("note", e.Text("totalLabel"));
    if (noteWidth > 0) {
        TextObject t = Cell(QRectF(x, 0, noteWidth, h), note, style, HAlign::Left, true);
        t.wrap = true;
        footer.objects.emplace_back(std::move(t));
    }
    double left = x + noteWidth;
    for (std::size_t i = firstTotal; i < columns.size(); ++i) {
        const TableColumn& c = columns[i];
        if (c.total.empty())
            footer.objects.emplace_back(RectObject{QRectF(left, 0, c.w, h), 1});
        else
            footer.objects.emplace_back(
                FieldCell(QRectF(left, 0, c.w, h), FieldRef{totalsDataSet, c.total}, c.style, c.align, true));
        left += c.w;
    }
    return footer;
}

} // namespace

// A list table: a header band (heading lines, column captions, column
// numbers), a data band of framed cells, and a footer band with the totals
// of another data set under their columns.
DataBand ReadTable(const Element& e, const Context& context)
{
    const TextStyle style = ReadStyle(e, context.style);
    const std::string dataSet = e.RequiredText("dataSet");
    const double x = e.Number("x", 0);
    const double rowHeight = e.Number("rowHeight", 5);
    const std::string totalsDataSet = e.Text("totalsDataSet", context.totalsDataSet);
    TableParts parts = ReadTableParts(e, style, rowHeight);
    const double width = ShareColumnWidths(e, context, x, parts.columns);

    DataBand band;
    band.name = e.Text("name");
    band.dataSet = dataSet;
    band.rowCount = e.Integer("rows", 0);
    band.keepHeader = e.Flag("keepHeader", false);
    band.height = rowHeight;
    double captionsTop = 0;
    Band header = TableHeader(e, parts, x, width, style, rowHeight, captionsTop);
    AddRecordCells(parts.columns, x, rowHeight, band);
    band.continuedHeader = LowerPart(header, captionsTop); // the captions and column numbers, without the headings
    band.header = std::move(header);
    band.footer = TableFooter(e, parts.columns, x, style, rowHeight, totalsDataSet);
    return band;
}

} // namespace pelmora::engine::reading

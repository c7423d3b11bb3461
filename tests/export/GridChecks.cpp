#include "tests/export/GridChecks.h"

#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <functional>
#include <set>

namespace pelmora::test {

namespace {

const PrintedLayout Layouts[] = {
    {{"2", "Bank of \"Baroda\" & Co 2", "051032", "200"},
     {"100", "200", "300"},
     {"Bank of \"Baroda\" & Co 1", "Bank of \"Baroda\" & Co 3"}},
    {{"4", "Net Tax Payable", "4", "49332"},
     {"654875", "164300", "490575", "49332"},
     {"Gross Total Income", "Deduction Under Chapter VI-A", "Net Tax Payable"}},
};

// The line that holds a text, and where the text starts and ends on it.
struct Place {
    std::size_t line = std::string::npos;
    std::size_t start = 0;
    std::size_t end = 0;
};

Place Find(const std::vector<std::string>& lines, const std::string& text, std::size_t fromLine = 0)
{
    for (std::size_t i = fromLine; i < lines.size(); ++i)
        if (const std::size_t at = lines[i].find(text); at != std::string::npos) return {i, at, at + text.size()};
    return {};
}

// The texts of a row stand on one line in their printed order.
void ExpectRowInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& row)
{
    const Place anchor = Find(lines, row[1]);
    ASSERT_NE(anchor.line, std::string::npos) << row[1];
    const std::string& line = lines[anchor.line];
    std::size_t from = 0;
    for (const std::string& text : row) {
        const std::size_t at = line.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << " is not on the line of " << row[1] << ":\n" << line;
        from = at + text.size();
    }
}

using ColumnOf = std::function<std::size_t(const std::string& line, const Place&)>;

// How many different columns the texts stand in, each looked up on the
// lines after the one before.
std::size_t DistinctColumns(const std::vector<std::string>& lines, const std::vector<std::string>& texts,
                            const ColumnOf& column)
{
    std::set<std::size_t> columns;
    std::size_t line = 0;
    for (const std::string& text : texts) {
        const Place p = Find(lines, text, line);
        if (p.line == std::string::npos) {
            ADD_FAILURE() << text << " not found";
            return 0;
        }
        columns.insert(column(lines[p.line], p));
        line = p.line + 1;
    }
    return columns.size();
}

} // namespace

const PrintedLayout& LayoutOf(std::size_t report) { return Layouts[report]; }

void ExpectLinesAsPrinted(const std::vector<std::string>& lines, const PrintedLayout& layout)
{
    ExpectRowInOrder(lines, layout.row);
    EXPECT_EQ(DistinctColumns(lines, layout.rightAligned, [](const std::string&, const Place& p) { return p.end; }), 1u)
        << layout.rightAligned.front() << " ... do not end on one column";
    EXPECT_EQ(DistinctColumns(lines, layout.leftAligned, [](const std::string&, const Place& p) { return p.start; }), 1u)
        << layout.leftAligned.front() << " ... do not start on one column";
}

void ExpectCellsAsPrinted(const QJsonObject& sheet, const PrintedLayout& layout)
{
    // A row as its cells, each followed by a unit separator: a cell's
    // column is the number of separators before it.
    static constexpr char Unit = '\x1f';
    std::vector<std::string> lines;
    for (const QJsonValue& row : sheet[QStringLiteral("rows")].toArray()) {
        std::string line(1, Unit);
        for (const QJsonValue& cell : row.toArray()) line += Squeezed(cell.toString().toStdString()) + Unit;
        lines.push_back(line);
    }
    ExpectRowInOrder(lines, layout.row);
    const ColumnOf cellNumber = [](const std::string& line, const Place& p) {
        return std::size_t(std::count(line.begin(), line.begin() + std::ptrdiff_t(p.start), Unit));
    };
    for (const auto& texts : {layout.rightAligned, layout.leftAligned}) {
        std::vector<std::string> wholeCells;
        for (const std::string& text : texts) wholeCells.push_back(Unit + text + Unit);
        EXPECT_EQ(DistinctColumns(lines, wholeCells, cellNumber), 1u) << texts.front() << " ... are not in one column";
    }
}

std::string CellTexts(const QJsonObject& sheet)
{
    std::string all;
    for (const QJsonValue& row : sheet[QStringLiteral("rows")].toArray())
        for (const QJsonValue& cell : row.toArray()) all += cell.toString().toStdString() + "\n";
    return all;
}

} // namespace pelmora::test

// OpenDocument spreadsheet: a table per sheet on the grid of the Excel
// workbook, in a package that LibreOffice opens.

#include "engine/export/CellStyles.h"
#include "engine/export/OpenDocumentPackage.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <map>
#include <set>

namespace pelmora::engine::exports {

namespace {

constexpr double PrintMarginMm = 10;

QString CellStyleName(int id) { return QStringLiteral("ce%1").arg(id + 1); }

void WriteCellStyle(QXmlStreamWriter& xml, int id, const CellStyle& style)
{
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), CellStyleName(id));
    xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-cell"));
    if (style.number) xml.writeAttribute(QStringLiteral("style:data-style-name"), QStringLiteral("N0"));
    xml.writeEmptyElement(QStringLiteral("style:table-cell-properties"));
    xml.writeAttribute(QStringLiteral("style:vertical-align"), QStringLiteral("middle"));
    for (const auto& [side, on] : {std::pair("left", style.frame.left), std::pair("top", style.frame.top),
                                   std::pair("right", style.frame.right), std::pair("bottom", style.frame.bottom)})
        if (on) xml.writeAttribute(QStringLiteral("fo:border-") + QLatin1String(side), QStringLiteral("0.75pt solid #000000"));
    WriteOdfTextProperties(xml, {QLatin1String(OdfTextAlign(style.align)), style.family, style.points, {},
                                 style.bold, style.italic, style.underline});
    xml.writeEndElement();
}

// Named sizes: a column or row style per distinct width or height.
struct SizeStyles {
    std::map<QString, QString> columns; // width -> style name
    std::map<QString, QString> rows;    // height -> style name
};

SizeStyles CollectSizes(const Workbook& book)
{
    SizeStyles sizes;
    for (const TextGrid& grid : book.grids) {
        for (std::size_t c = 0; c + 1 < grid.columnEdges.size(); ++c)
            sizes.columns.emplace(OdfMm(ColumnWidthMm(grid, c)), QString());
        for (std::size_t r = 0; r < grid.rowTops.size(); ++r) sizes.rows.emplace(OdfMm(RowHeightMm(grid, r)), QString());
    }
    int n = 0;
    for (auto& [width, name] : sizes.columns) name = QStringLiteral("co%1").arg(++n);
    n = 0;
    for (auto& [height, name] : sizes.rows) name = QStringLiteral("ro%1").arg(++n);
    return sizes;
}

// The papers of the report's sheets, each once, and the paper of each sheet.
struct SheetPapers {
    std::vector<OdfPaper> papers;
    std::vector<std::size_t> ofSheet;
};

SheetPapers CollectPapers(const PreparedReport& report)
{
    SheetPapers result;
    for (const Sheet& sheet : report.sheets) {
        auto same = std::find_if(result.papers.begin(), result.papers.end(), [&](const OdfPaper& p) {
            return p.width == sheet.paper.width() && p.height == sheet.paper.height();
        });
        if (same == result.papers.end()) {
            result.papers.push_back(
                {QStringLiteral("Paper%1").arg(result.papers.size() + 1), sheet.paper.width(), sheet.paper.height()});
            same = result.papers.end() - 1;
        }
        result.ofSheet.push_back(std::size_t(same - result.papers.begin()));
    }
    return result;
}

// The style of a table printed on a paper's master page.
QString TableStyleName(std::size_t paper) { return QStringLiteral("ta%1").arg(paper + 1); }

void WriteAutomaticStyles(QXmlStreamWriter& xml, const Workbook& book, const SizeStyles& sizes, const SheetPapers& papers)
{
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    for (std::size_t p = 0; p < papers.papers.size(); ++p) {
        xml.writeStartElement(QStringLiteral("style:style"));
        xml.writeAttribute(QStringLiteral("style:name"), TableStyleName(p));
        xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table"));
        xml.writeAttribute(QStringLiteral("style:master-page-name"), papers.papers[p].name);
        xml.writeEmptyElement(QStringLiteral("style:table-properties"));
        xml.writeAttribute(QStringLiteral("table:display"), QStringLiteral("true"));
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("number:number-style"));
    xml.writeAttribute(QStringLiteral("style:name"), QStringLiteral("N0"));
    xml.writeEmptyElement(QStringLiteral("number:number"));
    xml.writeAttribute(QStringLiteral("number:decimal-places"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("number:min-integer-digits"), QStringLiteral("1"));
    xml.writeEndElement();
    for (const auto& [width, name] : sizes.columns) {
        xml.writeStartElement(QStringLiteral("style:style"));
        xml.writeAttribute(QStringLiteral("style:name"), name);
        xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-column"));
        xml.writeEmptyElement(QStringLiteral("style:table-column-properties"));
        xml.writeAttribute(QStringLiteral("style:column-width"), width);
        xml.writeEndElement();
    }
    for (const auto& [height, name] : sizes.rows) {
        xml.writeStartElement(QStringLiteral("style:style"));
        xml.writeAttribute(QStringLiteral("style:name"), name);
        xml.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-row"));
        xml.writeEmptyElement(QStringLiteral("style:table-row-properties"));
        xml.writeAttribute(QStringLiteral("style:row-height"), height);
        xml.writeAttribute(QStringLiteral("style:use-optimal-row-height"), QStringLiteral("false"));
        xml.writeEndElement();
    }
    for (std::size_t id = 0; id < book.styles.InOrder().size(); ++id) WriteCellStyle(xml, int(id), book.styles.InOrder()[id]);
    xml.writeEndElement();
}

void WriteCell(QXmlStreamWriter& xml, const GridText& cell, int styleId)
{
    xml.writeStartElement(QStringLiteral("table:table-cell"));
    xml.writeAttribute(QStringLiteral("table:style-name"), CellStyleName(styleId));
    if (cell.span > 1) xml.writeAttribute(QStringLiteral("table:number-columns-spanned"), QString::number(cell.span));
    if (PrintedWholeNumber(cell.text)) {
        xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
        xml.writeAttribute(QStringLiteral("office:value"), cell.text);
    } else {
        xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
    }
    xml.writeStartElement(QStringLiteral("text:p"));
    WriteOdfText(xml, cell.text);
    xml.writeEndElement();
    xml.writeEndElement();
    if (cell.span > 1) {
        xml.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
        if (cell.span > 2) xml.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(cell.span - 1));
    }
}

void WriteTable(QXmlStreamWriter& xml, std::size_t index, const TextGrid& grid, Workbook& book, const SizeStyles& sizes,
                const SheetPapers& papers)
{
    xml.writeStartElement(QStringLiteral("table:table"));
    xml.writeAttribute(QStringLiteral("table:name"), SheetName(index));
    xml.writeAttribute(QStringLiteral("table:style-name"), TableStyleName(papers.ofSheet[index]));
    for (std::size_t c = 0; c + 1 < grid.columnEdges.size(); ++c) {
        xml.writeEmptyElement(QStringLiteral("table:table-column"));
        xml.writeAttribute(QStringLiteral("table:style-name"), sizes.columns.at(OdfMm(ColumnWidthMm(grid, c))));
    }
    auto cell = grid.texts.begin();
    for (std::size_t r = 0; r < grid.rowTops.size(); ++r) {
        xml.writeStartElement(QStringLiteral("table:table-row"));
        xml.writeAttribute(QStringLiteral("table:style-name"), sizes.rows.at(OdfMm(RowHeightMm(grid, r))));
        int column = 0;
        for (; cell != grid.texts.end() && cell->row == int(r); ++cell) {
            if (cell->column > column) {
                xml.writeEmptyElement(QStringLiteral("table:table-cell"));
                if (cell->column - column > 1)
                    xml.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(cell->column - column));
            }
            WriteCell(xml, *cell, book.styles.Of(CellStyleOf(*cell)));
            column = cell->column + cell->span;
        }
        if (column == 0) xml.writeEmptyElement(QStringLiteral("table:table-cell"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

void WriteOdsExport(const ExportJob& job)
{
    Workbook book = CollectWorkbook(job);
    const SizeStyles sizes = CollectSizes(book);
    std::set<QString> families;
    for (const CellStyle& style : book.styles.InOrder()) families.insert(style.family);

    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.writeStartDocument();
    StartOdfRoot(xml, QStringLiteral("office:document-content"));
    WriteOdfFontFaces(xml, families);
    const SheetPapers papers = CollectPapers(job.report);
    WriteAutomaticStyles(xml, book, sizes, papers);
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:spreadsheet"));
    for (std::size_t i = 0; i < book.grids.size(); ++i) WriteTable(xml, i, book.grids[i], book, sizes, papers);
    xml.writeEndDocument();

    const QString mediaType = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");
    OpenDocumentPackage package(job.files.Add(job.path), job.path, mediaType);
    package.Add(QStringLiteral("content.xml"), content, QStringLiteral("text/xml"));
    // Each sheet of the report prints on one page of its paper.
    package.Add(QStringLiteral("styles.xml"), OdfPageStyles(papers.papers, PrintMarginMm, true), QStringLiteral("text/xml"));
    package.Finish();
}

} // namespace pelmora::engine::exports

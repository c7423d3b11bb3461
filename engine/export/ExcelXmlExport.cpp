// Excel as XML: an XML Spreadsheet 2003 file with a worksheet per sheet on
// the same grid as the Excel workbook.

#include "engine/FontMap.h"
#include "engine/Units.h"
#include "engine/export/CellStyles.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <QXmlStreamWriter>

namespace pelmora::engine::exports {

namespace {

constexpr auto Spreadsheet = "urn:schemas-microsoft-com:office:spreadsheet";

double Points(double mm) { return mm * PtPerInch / MmPerInch; }

QString Number(double value) { return QString::number(value, 'f', 2); }

const char* Horizontal(HAlign align)
{
    switch (align) {
    case HAlign::Center: return "Center";
    case HAlign::Right: return "Right";
    case HAlign::Justify: return "Justify";
    default: return "Left";
    }
}

QString StyleName(int id) { return QStringLiteral("s%1").arg(id + 1); }

void WriteStyle(QXmlStreamWriter& xml, int id, const CellStyle& style)
{
    xml.writeStartElement(QStringLiteral("Style"));
    xml.writeAttribute(QStringLiteral("ss:ID"), StyleName(id));
    xml.writeEmptyElement(QStringLiteral("Alignment"));
    xml.writeAttribute(QStringLiteral("ss:Horizontal"), QLatin1String(Horizontal(style.align)));
    xml.writeAttribute(QStringLiteral("ss:Vertical"), QStringLiteral("Center"));
    xml.writeStartElement(QStringLiteral("Borders"));
    for (const auto& [side, on] : {std::pair("Left", style.frame.left), std::pair("Top", style.frame.top),
                                   std::pair("Right", style.frame.right), std::pair("Bottom", style.frame.bottom)}) {
        if (!on) continue;
        xml.writeEmptyElement(QStringLiteral("Border"));
        xml.writeAttribute(QStringLiteral("ss:Position"), QLatin1String(side));
        xml.writeAttribute(QStringLiteral("ss:LineStyle"), QStringLiteral("Continuous"));
        xml.writeAttribute(QStringLiteral("ss:Weight"), QStringLiteral("1"));
    }
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("Font"));
    // The face that draws the typeface here, as the PDF shows it, and its
    // generic family for readers without it.
    const TextStyle text{.family = style.family};
    xml.writeAttribute(QStringLiteral("ss:FontName"), FontFamilies(text).back());
    xml.writeAttribute(QStringLiteral("x:Family"),
                       GenericFamilyOf(text) == GenericFamily::Roman ? QStringLiteral("Roman") : QStringLiteral("Swiss"));
    xml.writeAttribute(QStringLiteral("ss:Size"), Number(style.points));
    if (style.bold) xml.writeAttribute(QStringLiteral("ss:Bold"), QStringLiteral("1"));
    if (style.italic) xml.writeAttribute(QStringLiteral("ss:Italic"), QStringLiteral("1"));
    if (style.underline) xml.writeAttribute(QStringLiteral("ss:Underline"), QStringLiteral("Single"));
    if (style.number) {
        xml.writeEmptyElement(QStringLiteral("NumberFormat"));
        xml.writeAttribute(QStringLiteral("ss:Format"), QStringLiteral("0"));
    }
    xml.writeEndElement();
}

void WriteWorksheet(QXmlStreamWriter& xml, std::size_t index, const Sheet& sheet, const TextGrid& grid,
                    CellStyles& styles)
{
    xml.writeStartElement(QStringLiteral("Worksheet"));
    xml.writeAttribute(QStringLiteral("ss:Name"), SheetName(index));
    xml.writeStartElement(QStringLiteral("Table"));
    for (std::size_t c = 0; c + 1 < grid.columnEdges.size(); ++c) {
        xml.writeEmptyElement(QStringLiteral("Column"));
        xml.writeAttribute(QStringLiteral("ss:Width"), Number(Points(ColumnWidthMm(grid, c))));
    }
    auto cell = grid.texts.begin();
    for (std::size_t r = 0; r < grid.rowTops.size(); ++r) {
        xml.writeStartElement(QStringLiteral("Row"));
        xml.writeAttribute(QStringLiteral("ss:Height"), Number(Points(RowHeightMm(grid, r))));
        for (; cell != grid.texts.end() && cell->row == int(r); ++cell) {
            xml.writeStartElement(QStringLiteral("Cell"));
            xml.writeAttribute(QStringLiteral("ss:Index"), QString::number(cell->column + 1));
            if (cell->span > 1) xml.writeAttribute(QStringLiteral("ss:MergeAcross"), QString::number(cell->span - 1));
            xml.writeAttribute(QStringLiteral("ss:StyleID"), StyleName(styles.Of(CellStyleOf(*cell))));
            xml.writeStartElement(QStringLiteral("Data"));
            const bool number = PrintedWholeNumber(cell->text).has_value();
            xml.writeAttribute(QStringLiteral("ss:Type"), number ? QStringLiteral("Number") : QStringLiteral("String"));
            xml.writeCharacters(cell->text);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("WorksheetOptions"));
    xml.writeDefaultNamespace(QStringLiteral("urn:schemas-microsoft-com:office:excel"));
    xml.writeStartElement(QStringLiteral("PageSetup"));
    xml.writeEmptyElement(QStringLiteral("Layout"));
    xml.writeAttribute(QStringLiteral("x:Orientation"),
                       sheet.paper.width() > sheet.paper.height() ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    xml.writeEndElement();
    // Each sheet of the report prints on one A4 page.
    xml.writeEmptyElement(QStringLiteral("FitToPage"));
    xml.writeStartElement(QStringLiteral("Print"));
    xml.writeTextElement(QStringLiteral("FitWidth"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("FitHeight"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("PaperSizeIndex"), QStringLiteral("9"));
    xml.writeEndElement();
    xml.writeEmptyElement(QStringLiteral("DoNotDisplayGridlines"));
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

void WriteExcelXmlExport(const ExportJob& job)
{
    Workbook book = CollectWorkbook(job);

    QByteArray file;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    xml.writeStartElement(QStringLiteral("Workbook"));
    xml.writeDefaultNamespace(QLatin1String(Spreadsheet));
    xml.writeAttribute(QStringLiteral("xmlns:o"), QStringLiteral("urn:schemas-microsoft-com:office:office"));
    xml.writeAttribute(QStringLiteral("xmlns:x"), QStringLiteral("urn:schemas-microsoft-com:office:excel"));
    xml.writeAttribute(QStringLiteral("xmlns:ss"), QLatin1String(Spreadsheet));
    xml.writeStartElement(QStringLiteral("Styles"));
    for (std::size_t id = 0; id < book.styles.InOrder().size(); ++id) WriteStyle(xml, int(id), book.styles.InOrder()[id]);
    xml.writeEndElement();
    for (std::size_t i = 0; i < book.grids.size(); ++i)
        WriteWorksheet(xml, i, job.report.sheets[i], book.grids[i], book.styles);
    xml.writeEndDocument();
    WriteWholeFile(job.files, job.path, file);
}

} // namespace pelmora::engine::exports

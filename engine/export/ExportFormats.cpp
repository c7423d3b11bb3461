#include "engine/export/ExportFormats.h"

#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <stdexcept>

namespace pelmora::engine::exports {

namespace {

// Format, menu caption, file suffix, file-dialog filter, media type of a
// mail attachment, a picture per sheet at a chosen resolution, opened after
// the export, writer and, where one is needed, the ending of the proposed
// name.
constexpr FormatEntry FormatTable[] = {
    {Format::Pdf, "PDF file", "pdf", "PDF files (*.pdf)",
     "application/pdf", false, true, WritePdfExport},
    {Format::Html, "HTML file", "html", "HTML files (*.html *.htm)",
     "text/html", false, false, WriteHtmlExport},
    {Format::Xlsx, "Excel table (xlsx)", "xlsx", "Excel workbooks (*.xlsx)",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", false, false, WriteXlsxExport},
    {Format::ExcelXml, "Excel table (XML)", "xml", "XML spreadsheets (*.xml)",
     "application/xml", false, false, WriteExcelXmlExport, " table"}, // not to be taken for a return
    {Format::Rtf, "RTF file", "rtf", "RTF files (*.rtf)",
     "application/rtf", false, true, WriteRtfExport},
    {Format::Bmp, "BMP image", "bmp", "BMP images (*.bmp)",
     "image/bmp", true, false, WriteBmpExport},
    {Format::Jpeg, "JPEG image", "jpg", "JPEG images (*.jpg *.jpeg)",
     "image/jpeg", true, false, WriteJpegExport},
    {Format::Tiff, "TIFF image", "tif", "TIFF images (*.tif *.tiff)",
     "image/tiff", true, false, WriteTiffExport},
    {Format::Gif, "GIF image", "gif", "GIF images (*.gif)",
     "image/gif", true, false, WriteGifExport},
    {Format::Text, "Simple text file", "txt", "Text files (*.txt)",
     "text/plain", false, false, WriteTextExport},
    {Format::Csv, "CSV file", "csv", "CSV files (*.csv)",
     "text/csv", false, false, WriteCsvExport},
    {Format::MatrixText, "Text for matrix printers", "prn", "Printer text files (*.prn *.txt)",
     "text/plain", false, false, WriteMatrixTextExport},
    {Format::Ods, "OpenDocument spreadsheet", "ods", "OpenDocument spreadsheets (*.ods)",
     "application/vnd.oasis.opendocument.spreadsheet", false, false, WriteOdsExport},
    {Format::Odt, "OpenDocument text", "odt", "OpenDocument texts (*.odt)",
     "application/vnd.oasis.opendocument.text", false, false, WriteOdtExport},
};

} // namespace

std::span<const FormatEntry> Formats() { return FormatTable; }

const FormatEntry& EntryOf(Format format)
{
    for (const FormatEntry& entry : FormatTable)
        if (entry.format == format) return entry;
    throw std::logic_error("an export format without an entry");
}

QStringList ExportReport(const PreparedReport& report, Format format, const QString& path,
                         const ExportOptions& options, const Progress& progress)
{
    OutputFiles files;
    EntryOf(format).write({report, path, options, progress, files});
    return files.Commit();
}

} // namespace pelmora::engine::exports

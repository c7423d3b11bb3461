#pragma once

#include "base/ReportTable.h"
#include "engine/PreparedReport.h"
#include "engine/Preparer.h"
#include "tests/support/TestSupport.h"

#include <QRectF>
#include <QString>

#include <string>
#include <vector>

namespace pelmora::test {

// The report of the report table whose layout is layoutFile ("ITR4-2009.xml"),
// nullptr for a layout that no report has.
const ReportEntry* ReportWithLayout(const std::string& layoutFile);

// Prepares a test layout (of tests/engine/layouts or tests/reports/layouts)
// with the data sets and hooks of the report whose layout is reportLayout,
// its data file holding iniText.
engine::PreparedReport PrepareTestLayout(const std::string& layoutFile, const std::string& reportLayout,
                                         const std::string& iniText,
                                         const std::optional<engine::PageSetup>& setup = std::nullopt);

// Writes a prepared report to a PDF file as the PDF export writes it; false
// when the file cannot be written.
bool WritePdf(const engine::PreparedReport& report, const QString& path);

// The texts of a sheet that are not empty, in the order they were printed.
std::vector<std::string> Texts(const engine::Sheet& sheet);
// The same texts as the sheet's items, with their boxes and styles.
std::vector<const engine::PreparedText*> TextItems(const engine::Sheet& sheet);

// How many of texts are equal to text.
std::size_t Count(const std::vector<std::string>& texts, const std::string& text);
// Whether some of texts holds part.
bool HasPart(const std::vector<std::string>& texts, const std::string& part);

// The printed texts of a sheet, one per line.
std::string TextOf(const engine::Sheet& sheet);

// The first printed text of a sheet equal to text, or nullptr.
const engine::PreparedText* FindText(const engine::Sheet& sheet, const std::string& text);

// What a shell command prints on its standard output and error.
std::string CommandOutput(const std::string& command);

// The text pdftotext extracts from a PDF, with runs of blanks made one.
std::string PdfText(const std::string& pdfPath);

// The text of a PDF in drawing order, every run of white space (line breaks
// included) made one blank, with a blank at either end: a value that wraps
// in its box is found as " value ".
std::string PdfWords(const std::string& pdfPath);

// "page n: a | b" for each word of a PDF drawn over the next word of its
// line (by the boxes pdftotext gives the words).
std::vector<std::string> WordsOverTheirNeighbours(const std::string& pdfPath);

// A glyph a PDF draws: its character and its box as pdfminer gives it (the
// advance across, the font's size up from its descent), in millimetres from
// the page's top left corner.
struct PdfGlyph {
    QString text;
    QRectF box;
};

// The glyphs of each page of a PDF in the order the page draws them, blanks
// included.
std::vector<std::vector<PdfGlyph>> PdfGlyphs(const std::string& pdfPath);

} // namespace pelmora::test

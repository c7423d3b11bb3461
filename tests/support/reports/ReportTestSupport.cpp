/*
 * Helpers for report tests: they find a report by its layout, prepare a test layout against a data
 * file in a temporary folder, write PDFs, pick texts out of prepared sheets, and read PDFs back
 * through outside tools. PrepareTestLayout writes iniText as TEST.WIN and reads it through the
 * chosen report's form. It then prepares the layout with that form's data sets and the report
 * hooks. Each PDF reader goes through CommandOutput, so a tool that cannot run gives an empty or
 * error text rather than an exception.
 */
#include "tests/support/reports/ReportTestSupport.h"

#include "engine/export/ExportError.h"
#include "engine/export/ExportFormats.h"
#include "reports/ReportHooks.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <stdexcept>

namespace pelmora::test {

// A linear search of the report table; the first entry whose layoutFile matches wins.
const ReportEntry* ReportWithLayout(const std::string& layoutFile)
{
    for (const ReportEntry& report : ReportTable())
        if (report.layoutFile == layoutFile) return &report;
    return nullptr;
}

engine::PreparedReport PrepareTestLayout(const std::string& layoutFile, const std::string& reportLayout,
                                         const std::string& iniText, const std::optional<engine::PageSetup>& setup)
{
    TempFolder folder;
    const std::string dataFile = folder.Write("TEST.WIN", iniText);
    const ReportEntry* report = ReportWithLayout(reportLayout);
    // An unknown reportLayout throws instead of preparing the layout with no data sets.
    if (!report) throw std::invalid_argument("no report with the layout " + reportLayout);
    reports::ReturnReportForm form(*report, dataFile);
    form.ReadDataFile();
    engine::DataSetRegistry sets = form.DataSets();
    // The layout is found under PELMORA_TEST_LAYOUTS_DIR, not among the program's own layouts,
    // while the data sets still come from the real report.
    const engine::Report layout =
        reports::LoadFormLayout(QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QString::fromStdString(layoutFile)));
    return engine::Prepare(layout, sets, reports::ReportHooks(), setup);
}

bool WritePdf(const engine::PreparedReport& report, const QString& path)
{
    // Only an ExportError becomes false; any other exception reaches the caller.
    try {
        engine::exports::ExportReport(report, engine::exports::Format::Pdf, path);
        return true;
    } catch (const engine::exports::ExportError&) {
        return false;
    }
}

std::vector<std::string> Texts(const engine::Sheet& sheet)
{
    std::vector<std::string> texts;
    // TextItems has already dropped empty texts, so Texts and TextItems agree element by element.
    for (const engine::PreparedText* t : TextItems(sheet)) texts.push_back(t->text.toStdString());
    return texts;
}

std::vector<const engine::PreparedText*> TextItems(const engine::Sheet& sheet)
{
    std::vector<const engine::PreparedText*> texts;
    for (const engine::PreparedItem& item : sheet.items)
        if (const auto* t = std::get_if<engine::PreparedText>(&item); t && !t->text.isEmpty()) texts.push_back(t);
    return texts;
}

std::size_t Count(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

bool HasPart(const std::vector<std::string>& texts, const std::string& part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

std::string TextOf(const engine::Sheet& sheet)
{
    std::string all;
    // Every text ends with a newline, the last one included; a sheet with no texts gives "".
    for (const std::string& t : Texts(sheet)) all += t + "\n";
    return all;
}

const engine::PreparedText* FindText(const engine::Sheet& sheet, const std::string& text)
{
    for (const engine::PreparedItem& item : sheet.items)
        if (const auto* t = std::get_if<engine::PreparedText>(&item); t && t->text.toStdString() == text) return t;
    return nullptr;
}

std::string CommandOutput(const std::string& command)
{
    std::string output;
    // Standard error is joined to the output; when popen fails, the result is "" and pclose's exit
    // status is never looked at.
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        // Reads 4096-byte chunks until fread returns 0.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

namespace {

std::string PdfToText(const std::string& options, const std::string& pdfPath)
{
    // The inner 2>/dev/null drops pdftotext's own messages before CommandOutput's 2>&1, so only
    // the extracted text comes back; "-" sends it to standard output.
    return CommandOutput("(pdftotext " + options + " '" + pdfPath + "' - 2>/dev/null)");
}

} // namespace

std::string PdfText(const std::string& pdfPath)
{
    // With -layout, line breaks stay; only runs of blanks and tabs become one blank.
    return std::regex_replace(PdfToText("-layout", pdfPath), std::regex("[ \t]+"), " ");
}

std::string PdfWords(const std::string& pdfPath)
{
    // For example, "a\n  b" from -raw becomes " a b ", so a search for " b " matches whole words
    // only.
    return " " + std::regex_replace(PdfToText("-raw", pdfPath), std::regex("\\s+"), " ") + " ";
}

std::vector<std::string> WordsOverTheirNeighbours(const std::string& pdfPath)
{
    struct Word {
        double x0, y0, x1;
        std::string text;
    };
    std::vector<std::string> over;
    const std::string xml = PdfToText("-bbox", pdfPath);
    // Captures xMin, yMin, xMax and the word's text; yMax is matched but not kept.
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::size_t pageStart = 0;
    int page = 0;
    // Each "<page " starts a page, and words are looked for only up to that page's "</page>".
    for (std::size_t next; (next = xml.find("<page ", pageStart)) != std::string::npos; pageStart = next + 1) {
        ++page;
        const std::size_t pageEnd = xml.find("</page>", next);
        std::vector<Word> words;
        for (std::sregex_iterator m(xml.begin() + std::ptrdiff_t(next), xml.begin() + std::ptrdiff_t(pageEnd), word), end;
             m != end; ++m)
            words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), (*m)[4]});
        // A line's words share the top of their boxes.
        const auto line = [](const Word& w) { return std::lround(w.y0 * 10); };
        // Sorting by line, then by left edge, makes neighbours adjacent; line rounds yMin to
        // tenths, so 99.96 and 100.04 both give 1000.
        std::sort(words.begin(), words.end(), [&](const Word& a, const Word& b) {
            return line(a) != line(b) ? line(a) < line(b) : a.x0 < b.x0;
        });
        // The overlap must exceed 0.1: an x1 of 50.2 against a next x0 of 50.05 is reported, since
        // 50.2 > 50.15.
        for (std::size_t i = 0; i + 1 < words.size(); ++i)
            if (line(words[i]) == line(words[i + 1]) && words[i].x1 > words[i + 1].x0 + 0.1)
                over.push_back("page " + std::to_string(page) + ": " + words[i].text + " | " + words[i + 1].text);
    }
    return over;
}

std::vector<std::vector<PdfGlyph>> PdfGlyphs(const std::string& pdfPath)
{
    // Debian's python3-pdfminer, for the system's python.
    const std::string lines = CommandOutput("/usr/bin/python3 -B '" + std::string(PELMORA_EXPORT_READERS_DIR)
                                            + "/pdf_glyphs.py' '" + pdfPath + "'");
    std::vector<std::vector<PdfGlyph>> pages;
    for (const QString& line : QString::fromStdString(lines).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Each line is page, x0, y0, x1, y1 and text, separated by tabs; any other field count
        // throws, quoting the line.
        if (f.size() != 6) throw std::runtime_error("pdf_glyphs.py: " + line.toStdString());
        const std::size_t page = f[0].toULong();
        // Pages count from 1; growing the vector leaves empty pages for page numbers that print no
        // glyph.
        if (pages.size() < page) pages.resize(page);
        pages[page - 1].push_back({f[5], QRectF(QPointF(f[1].toDouble(), f[2].toDouble()),
                                                QPointF(f[3].toDouble(), f[4].toDouble()))});
    }
    return pages;
}

} // namespace pelmora::test

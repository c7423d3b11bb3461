/*
 * Helps report tests print a return through the real session, render the prepared report to a PDF
 * and check the result. PrintReturnText drives Browse and then PrintForm, and the session's shower
 * does all the work inside its callback. That callback can rewrite the IsVerification flag before
 * the report is prepared, and it writes the PDF and reads back its words. The checks walk a
 * PreparedReport sheet by sheet, collecting messages that name the sheet for texts outside their
 * boxes, rules drawn too close together, and links not aimed at the web address. The last helpers
 * edit return text to make variant returns.
 */
#include "tests/support/reports/PrintedReturns.h"

#include "base/Branding.h"
#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextBox.h"
#include "engine/TextSetting.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace pelmora::test {

std::vector<std::string> PrintableSamples()
{
    // Samples named in this set are left out; every other .xml file in the folder is printable.
    static const std::set<std::string> failing = {"broken.xml", "decimal-tds.xml", "not-a-return.xml", "ITR1-2011.xml",
                                                   "ITR7-2009.xml"};
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PELMORA_SAMPLES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".xml" && !failing.count(name)) names.push_back(name);
    }
    // Sorted so that the order and names of parameterised tests do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SampleTestName(const std::string& sampleFile)
{
    // Drops the extension and maps each character that is not a letter or digit to '_':
    // "ITR4-2009.xml" gives "ITR4_2009".
    return std::regex_replace(sampleFile.substr(0, sampleFile.find(".xml")), std::regex("[^A-Za-z0-9]"), "_");
}

PrintedReturn PrintReturnText(const std::string& returnText, const std::string& isVerification)
{
    TempFolder folder;
    PrintedReturn printed;
    int shown = 0;
    SessionSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                               ++shown;
                               printed.choice = choice;
                               if (!isVerification.empty()) {
                                   // The flag is written into the data file before it is reloaded
                                   // and prepared, so the report sees it.
                                   IniFile data = IniFile::Load(choice.dataFile);
                                   data.Write("PART-A-GEN", "IsVerification", isVerification);
                                   std::ofstream(choice.dataFile, std::ios::binary) << data.Text();
                               }
                               printed.data = IniFile::Load(choice.dataFile);
                               printed.report = reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                               const std::string pdf = (folder.Path() / "form.pdf").string();
                               // ASSERT_TRUE returns only from the lambda, skipping the PDF words,
                               // while the failure is still recorded.
                               ASSERT_TRUE(WritePdf(printed.report, QString::fromStdString(pdf)));
                               printed.pdfWords = PdfWords(pdf);
                           }};
    ReturnSession session(settings);
    EXPECT_EQ(session.Browse(folder.Write("return.xml", returnText)), "");
    EXPECT_EQ(session.PrintForm(), "");
    // entry is null when nothing was shown, so the layout name stays empty and the expectation
    // below fails.
    if (printed.choice.entry) printed.layoutFile = std::string(printed.choice.entry->layoutFile);
    EXPECT_FALSE(printed.layoutFile.empty()) << "no report was shown";
    EXPECT_EQ(shown, 1) << "reports shown";
    return printed;
}

PrintedReturn PrintSampleReturn(const std::string& sampleFile, const std::string& isVerification)
{
    return PrintReturnText(ReadText(SamplePath(sampleFile)), isVerification);
}

bool InPdf(const PrintedReturn& printed, const std::string& text)
{
    const std::string words = std::regex_replace(text, std::regex("\\s+"), " ");
    // Runs of whitespace collapse to one blank, and the phrase is matched with a blank on each
    // side, so it matches only as whole words.
    return printed.pdfWords.find(" " + words + " ") != std::string::npos;
}

std::vector<std::string> TextsOutsideTheirBoxes(const engine::PreparedReport& report)
{
    constexpr double slack = 0.5; // pixels of rounding
    std::vector<std::string> outside;
    for (std::size_t s = 0; s < report.sheets.size(); ++s)
        for (const engine::PreparedItem& item : report.sheets[s].items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (!t || t->text.trimmed().isEmpty()) continue;
            // Each line within the area beside the box's sides, its glyphs
            // (the style's size, the font's descent below the baseline)
            // between the box's top and foot.
            const QSizeF box = engine::LinesBox(*t);
            const QRectF area = engine::LinesArea(*t);
            // scale converts from the style's size to the font's set size, and the descent
            // measured on the style's font is scaled to match.
            const double scale = t->setting.font->pixelSize / t->look->style.pixelSize;
            const double descent = QFontMetricsF(engine::FontOf(t->look->style)).descent() * scale;
            // A text with no set lines counts as outside.
            bool inside = !t->setting.lines.empty();
            for (const engine::TextLine& line : t->setting.lines) {
                const QPointF o = line.origin;
                // Each line's top is its baseline minus the pixel size plus the descent, and its
                // foot is the baseline plus the descent. With pixelSize 10, descent 2 and baseline
                // 8, the top is 0 and the foot 10, which fits a box 10 high.
                inside = inside && o.x() >= area.left() - slack && o.x() + line.width <= area.right() + slack
                         && o.y() - t->setting.font->pixelSize + descent >= -slack && o.y() + descent <= box.height() + slack;
            }
            if (!inside) outside.push_back("sheet " + std::to_string(s + 1) + ": " + t->text.toStdString());
        }
    return outside;
}

std::vector<std::string> RulesBesideRules(const engine::PreparedReport& report, double closerThan)
{
    struct Rule {
        bool across; // a horizontal rule
        double at;   // its y (across) or x
        double from, to;
    };
    auto ruleOf = [](QPointF a, QPointF b) {
        // A segment whose ends differ in y by less than 0.01 counts as horizontal; any other is
        // taken as vertical at its first x.
        const bool across = std::abs(a.y() - b.y()) < 0.01;
        return across ? Rule{true, a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x())}
                      : Rule{false, a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y())};
    };
    std::vector<std::string> found;
    for (std::size_t s = 0; s < report.sheets.size(); ++s) {
        std::vector<Rule> rules;
        for (const engine::PreparedItem& item : report.sheets[s].items) {
            // Texts add their frame lines and rectangles add their four sides, so boxes drawn
            // either way are compared alike.
            if (const auto* t = std::get_if<engine::PreparedText>(&item))
                for (const engine::PreparedLine& l : engine::FrameLines(*t)) rules.push_back(ruleOf(l.from, l.to));
            else if (const auto* l = std::get_if<engine::PreparedLine>(&item))
                rules.push_back(ruleOf(l->from, l->to));
            else if (const auto* r = std::get_if<engine::PreparedRect>(&item)) {
                const QRectF b = r->box;
                rules.push_back(ruleOf(b.topLeft(), b.topRight()));
                rules.push_back(ruleOf(b.bottomLeft(), b.bottomRight()));
                rules.push_back(ruleOf(b.topLeft(), b.bottomLeft()));
                rules.push_back(ruleOf(b.topRight(), b.bottomRight()));
            }
        }
        // Every pair on a sheet is checked once; rules on different sheets are never compared.
        for (std::size_t i = 0; i < rules.size(); ++i)
            for (std::size_t j = i + 1; j < rules.size(); ++j) {
                const Rule& a = rules[i];
                const Rule& b = rules[j];
                const double apart = std::abs(a.at - b.at);
                const double along = std::min(a.to, b.to) - std::max(a.from, b.from);
                // Both rules must run the same way. They must be more than 0.05 apart, so
                // coinciding rules pass, and less than closerThan. They must also overlap by at
                // least 3. Horizontal rules at y 100 and 101.5, spanning x 0 to 50 and 40 to 90,
                // overlap by 10 and are reported when closerThan is 2.
                if (a.across == b.across && apart > 0.05 && apart < closerThan && along >= 3)
                    found.push_back("sheet " + std::to_string(s + 1) + ": " + (a.across ? "y " : "x ")
                                    + std::to_string(a.at) + " and " + std::to_string(b.at) + " from "
                                    + std::to_string(std::max(a.from, b.from)));
            }
    }
    return found;
}

std::vector<std::string> LinksAstray(const engine::PreparedReport& report)
{
    // fromLatin1 is given the explicit size, so no terminating zero is needed.
    const QString address = QString::fromLatin1(WebAddress.data(), qsizetype(WebAddress.size()));
    std::vector<std::string> astray;
    int links = 0;
    for (std::size_t s = 0; s < report.sheets.size(); ++s)
        for (const engine::PreparedText* t : TextItems(report.sheets[s])) {
            if (t->look->href.isEmpty()) continue;
            ++links;
            if (t->look->href != QStringLiteral("https://") + address || !t->text.contains(address))
                astray.push_back("sheet " + std::to_string(s + 1) + ": \"" + t->text.toStdString() + "\" links to "
                                 + t->look->href.toStdString());
        }
    // A report with no links at all also fails, as a single message.
    if (links == 0) astray.push_back("no text links to the web site");
    return astray;
}

std::vector<std::string> AllTexts(const engine::PreparedReport& report)
{
    std::vector<std::string> texts;
    for (const engine::Sheet& sheet : report.sheets)
        for (const std::string& t : Texts(sheet)) texts.push_back(t);
    return texts;
}

std::size_t SheetOf(const engine::PreparedReport& report, const std::string& text)
{
    for (std::size_t n = 0; n < report.sheets.size(); ++n)
        if (FindText(report.sheets[n], text)) return n;
    // Returns sheets.size() when no sheet holds the text, so callers compare against it to detect
    // absence.
    return report.sheets.size();
}

std::size_t SheetHolding(const engine::PreparedReport& report, const std::string& part)
{
    for (std::size_t n = 0; n < report.sheets.size(); ++n)
        if (HasPart(Texts(report.sheets[n]), part)) return n;
    // Like SheetOf, but it tests the sheet's texts through HasPart and returns sheets.size() when
    // nothing matches.
    return report.sheets.size();
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    // Only the first occurrence is replaced; an absent target is reported and the text is returned
    // unchanged.
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

std::string Without(const std::string& text, const std::string& element)
{
    const std::size_t from = text.find("<" + element + ">");
    const std::string end = "</" + element + ">";
    // The end tag is searched from the start tag, so the first element of that name is cut out
    // whole. A missing start tag makes to npos as well, because the search then starts past the
    // end.
    const std::size_t to = text.find(end, from);
    EXPECT_NE(to, std::string::npos) << element;
    if (from == std::string::npos || to == std::string::npos) return text;
    return Replaced(text, text.substr(from, to + end.size() - from), "");
}

} // namespace pelmora::test

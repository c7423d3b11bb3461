// Every glyph of a printed return's PDF stands where the report set its
// text: inside the text's box and over no other glyph, every text whole and
// in its order; no rule, frame, check box or picture crosses a text, its
// glyphs or the box it is set in; no text is set below 6 points; and every
// sheet opens with a heading, the name of the schedule or part it begins
// or, where one goes on from the sheet before, that name (headed on a sheet
// before) and "(continued)". Each sample that prints, and, for every form and layout year, a return whose every free
// text is as long as the department's schemas of 2009 allow, each printed
// as its form and its acknowledgement.

#include "engine/TextSetting.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/engine/InkAcrossTexts.h"
#include "tests/engine/LongestTexts.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

namespace pelmora::test {
namespace {

// A return of each form and layout year, whose texts are made as long as
// the schemas allow.
constexpr const char* LongestTextReturns[] = {
    "ITR1-2009-schema.xml", "ITR1-2010.xml", "ITR2-2008.xml",        "ITR2-2009-schema.xml", "ITR2-2010.xml",
    "ITR3-2008.xml",        "ITR3-2009-schema.xml", "ITR3-2010.xml", "ITR4-2008.xml",        "ITR4-2009-schema.xml",
    "ITR4-2010.xml",        "ITR5-2008.xml",        "ITR5-2009-schema.xml", "ITR5-2010.xml", "ITR6-2008.xml",
    "ITR6-2009-schema.xml", "ITR6-2010.xml",        "ITR8-2009-schema.xml",
};

// How far a glyph's box may reach beyond its text's box: pdfminer takes a
// glyph's descent from the font's description, a hair from the font's own.
constexpr double ToleranceMm = 0.25;
// Glyphs of two lines that share less than this, across and down, touch.
constexpr double TouchMm = 0.1;

struct GlyphCase {
    std::string name;
    std::string sample;
    bool longest;
};

void PrintTo(const GlyphCase& c, std::ostream* out) { *out << c.sample << (c.longest ? " with the longest texts" : ""); }

std::vector<GlyphCase> Cases()
{
    std::vector<GlyphCase> cases;
    for (const std::string& sample : PrintableSamples()) cases.push_back({SampleTestName(sample), sample, false});
    for (const char* sample : LongestTextReturns) cases.push_back({"Longest_" + SampleTestName(sample), sample, true});
    return cases;
}

// A glyph of the PDF that a text's line claims.
struct Claimed {
    const PdfGlyph* glyph;
    const engine::PreparedText* text;
    std::size_t line;
};

QString WithoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// "sheet n: ..." for each text whose lines leave characters out, and each
// glyph that stands outside its text's box, over a glyph of another line, or
// where the text's characters are not (the first twenty of them).
std::vector<std::string> GlyphsAstray(const engine::PreparedReport& report, const std::vector<std::vector<PdfGlyph>>& pages)
{
    std::vector<std::string> found;
    auto say = [&](std::size_t sheet, const std::string& what) {
        if (found.size() < 20) found.push_back("sheet " + std::to_string(sheet + 1) + ": " + what);
    };
    if (pages.size() != report.sheets.size()) say(pages.size(), "the PDF has another number of pages");
    for (std::size_t s = 0; s < std::min(pages.size(), report.sheets.size()); ++s) {
        std::vector<const PdfGlyph*> drawn;
        for (const PdfGlyph& g : pages[s])
            if (!g.text.trimmed().isEmpty()) drawn.push_back(&g);
        // The texts' characters, line by line in drawing order, are the
        // glyphs the page draws.
        std::vector<Claimed> claimed;
        bool inStep = true;
        for (const engine::PreparedItem& item : report.sheets[s].items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (!t || !inStep) continue;
            const QStringList lines = engine::LineTexts(*t);
            if (WithoutBlanks(lines.join(QString())) != WithoutBlanks(t->text))
                say(s, Quoted(t->text) + " is set on lines that leave characters out");
            for (qsizetype l = 0; l < lines.size() && inStep; ++l)
                for (const QChar c : lines[l]) {
                    if (c.isSpace()) continue;
                    if (claimed.size() == drawn.size() || drawn[claimed.size()]->text != QString(c)) {
                        say(s, Quoted(t->text) + " has no glyph " + Quoted(c) + " where the PDF draws "
                                   + (claimed.size() < drawn.size() ? Quoted(drawn[claimed.size()]->text) : "nothing"));
                        inStep = false;
                        break;
                    }
                    const PdfGlyph* g = drawn[claimed.size()];
                    if (!t->box.adjusted(-ToleranceMm, -ToleranceMm, ToleranceMm, ToleranceMm).contains(g->box))
                        say(s, Quoted(c) + " of " + Quoted(t->text) + " outside its box");
                    claimed.push_back({g, t, std::size_t(l)});
                }
        }
        if (inStep && claimed.size() != drawn.size()) say(s, "the PDF draws glyphs that no text holds");

        std::sort(claimed.begin(), claimed.end(),
                  [](const Claimed& a, const Claimed& b) { return a.glyph->box.left() < b.glyph->box.left(); });
        for (std::size_t a = 0; a < claimed.size(); ++a)
            for (std::size_t b = a + 1;
                 b < claimed.size() && claimed[b].glyph->box.left() < claimed[a].glyph->box.right() - TouchMm; ++b) {
                if (claimed[a].text == claimed[b].text && claimed[a].line == claimed[b].line) continue;
                const QRectF shared = claimed[a].glyph->box.intersected(claimed[b].glyph->box);
                if (shared.width() > TouchMm && shared.height() > TouchMm)
                    say(s, Quoted(claimed[a].glyph->text) + " of " + Quoted(claimed[a].text->text) + " over "
                               + Quoted(claimed[b].glyph->text) + " of " + Quoted(claimed[b].text->text));
            }
    }
    return found;
}

// "sheet n: ..." for each text set smaller than 6 points.
std::vector<std::string> TextsBelowSixPoints(const engine::PreparedReport& report)
{
    std::vector<std::string> found;
    for (std::size_t s = 0; s < report.sheets.size(); ++s)
        for (const engine::PreparedItem& item : report.sheets[s].items)
            if (const auto* t = std::get_if<engine::PreparedText>(&item);
                t && !t->text.trimmed().isEmpty() && t->setting.font->pixelSize < engine::SmallestPixelSize - 1e-6)
                found.push_back("sheet " + std::to_string(s + 1) + ": " + Quoted(t->text) + " at "
                                + std::to_string(t->setting.font->pixelSize * 0.75) + " pt");
    return found;
}

// What a sheet may open with: a schedule's or a part's name (Schedule-HP,
// Part-B-TI, PART A-BS, the verification, the company's blocks, the items
// of ITR-1), or such a name that goes on from the sheet before.
const QRegularExpression Heading(QStringLiteral(
    "^(Schedule-|Part-|PART|V E R I F I C A T I O N|KEY PERSONS|SHAREHOLDER INFORMATION|Nature of Company and its "
    "Business|Income & Deductions|Tax Computation|Taxes Paid|Refund|Other Information|\\d+\\. Details)|\\(continued\\)(:|$)"));

// The name of the schedule a "(continued)" line goes on with ("Schedule-HP
// (continued)", "Schedule-HP (continued): Properties 3 to 5").
const QRegularExpression Continued(QStringLiteral("^(.+) \\(continued\\)(:.*)?$"));

// Whether a text of a sheet before sheet begins with name, its blanks and
// case aside ("V E R I F I C A T I O N" heads "Verification"): the heading
// of the schedule that a "(continued)" line on sheet names.
bool HeadedBefore(const engine::PreparedReport& report, std::size_t sheet, const QString& name)
{
    const QString wanted = WithoutBlanks(name);
    for (std::size_t s = 0; s < sheet; ++s)
        for (const engine::PreparedItem& item : report.sheets[s].items)
            if (const auto* t = std::get_if<engine::PreparedText>(&item);
                t && WithoutBlanks(t->text).startsWith(wanted, Qt::CaseInsensitive))
                return true;
    return false;
}

// "sheet n: ..." for each sheet but a report's first whose top text (or
// texts, within a millimetre of it) is no heading, and for each that goes on
// with a schedule that no sheet before it heads.
std::vector<std::string> SheetsWithoutAHeading(const engine::PreparedReport& report)
{
    std::vector<std::string> found;
    for (std::size_t s = 1; s < report.sheets.size(); ++s) {
        std::vector<const engine::PreparedText*> texts;
        for (const engine::PreparedItem& item : report.sheets[s].items)
            if (const auto* t = std::get_if<engine::PreparedText>(&item); t && !t->text.trimmed().isEmpty())
                texts.push_back(t);
        if (texts.empty()) continue;
        const double top = (*std::min_element(texts.begin(), texts.end(), [](auto* a, auto* b) {
                               return a->box.top() < b->box.top();
                           }))->box.top();
        std::vector<std::string> first;
        bool heading = false;
        for (const engine::PreparedText* t : texts)
            if (t->box.top() <= top + 1) {
                first.push_back(Quoted(t->text));
                heading = heading || Heading.match(t->text.trimmed()).hasMatch();
                const QRegularExpressionMatch continued = Continued.match(t->text.trimmed());
                if (continued.hasMatch() && !HeadedBefore(report, s, continued.captured(1)))
                    found.push_back("sheet " + std::to_string(s + 1) + " goes on with " + Quoted(continued.captured(1))
                                    + ", which no sheet before it heads");
            }
        if (!heading) found.push_back("sheet " + std::to_string(s + 1) + " opens with " + first.front());
    }
    return found;
}

class GlyphsOfEveryText : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(GlyphsOfEveryText, StandInTheirBoxesClearOfOtherInkAtSixPointsOrMoreOnSheetsOpenedByAHeading)
{
    const GlyphCase& c = GetParam();
    const std::string returnText = ReadText(SamplePath(c.sample));
    TempFolder folder;
    int printed = 0;
    SessionSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                               SCOPED_TRACE(std::string(choice.entry->layoutFile));
                               const engine::PreparedReport report =
                                   reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                               const std::string pdf = (folder.Path() / "report.pdf").string();
                               ASSERT_TRUE(WritePdf(report, QString::fromStdString(pdf)));
                               EXPECT_EQ(GlyphsAstray(report, PdfGlyphs(pdf)), std::vector<std::string>{});
                               EXPECT_EQ(InkAcrossTexts(report), std::vector<std::string>{});
                               EXPECT_EQ(TextsBelowSixPoints(report), std::vector<std::string>{});
                               EXPECT_EQ(SheetsWithoutAHeading(report), std::vector<std::string>{});
                               ++printed;
                           }};
    ReturnSession session(settings);
    ASSERT_EQ(session.Browse(folder.Write("return.xml", c.longest ? WithLongestTexts(returnText) : returnText)), "");
    EXPECT_EQ(session.PrintForm(), "");
    EXPECT_EQ(session.PrintAcknowledgement(), "");
    EXPECT_EQ(printed, 2);
}

INSTANTIATE_TEST_SUITE_P(Printed, GlyphsOfEveryText, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GlyphCase>& info) { return info.param.name; });

} // namespace
} // namespace pelmora::test

// The ITR-1 return of 2008 and 2009 end to end: a return is browsed, its
// Form request extracted, the report prepared from its layout and written as
// a PDF, in which every value the layout prints is found.

#include "app/core/ReturnSession.h"
#include "engine/FontMap.h"
#include "engine/LayoutReader.h"
#include "engine/ReportFiles.h"
#include "engine/TextBox.h"
#include "reports/DataSetTable.h"
#include "reports/ReportPreparation.h"
#include "tests/engine/LayoutCheck.h"
#include "tests/engine/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>

#include <algorithm>

namespace pelmora::test {
namespace {

struct RenderedForm {
    std::vector<ReportChoice> shown;
    engine::PreparedReport report;
    std::string pdfWords;
    IniFile data;
};

// Runs Browse and the Form request on a return's text; the report is
// prepared as the preview would show it and written to a PDF.
RenderedForm RenderForm(const std::string& returnText)
{
    TempFolder folder;
    RenderedForm r;
    StoreSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                               r.shown.push_back(choice);
                               r.report = reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                               const std::string pdf = (folder.Path() / "form.pdf").string();
                               ASSERT_TRUE(engine::WritePdf(r.report, QString::fromStdString(pdf)));
                               r.pdfWords = PdfWords(pdf);
                           }};
    ReturnSession session(settings);
    EXPECT_EQ(session.Browse(folder.Write("return.xml", returnText)), "");
    EXPECT_EQ(session.PrintForm(), "");
    r.data = IniFile::Load((folder.Path() / "ITR1.WIN").string());
    return r;
}

std::string Sample() { return ReadText(SamplePath("ITR1-2009.xml")); }

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// The sample without the element of that name and all it holds.
std::string Without(const std::string& text, const std::string& element)
{
    const std::size_t from = text.find("<" + element + ">");
    const std::string end = "</" + element + ">";
    const std::size_t to = text.find(end, from);
    EXPECT_NE(to, std::string::npos) << element;
    return Replaced(text, text.substr(from, to + end.size() - from), "");
}

// The values the layout prints, by their data set and field, as the data
// file holds them: a single record's key, or the key in every row of a list.
std::vector<std::pair<std::string, std::string>> PrintedValues(const IniFile& data)
{
    const engine::Report layout = engine::LoadLayout(QDir(reports::LayoutsFolder()).filePath(QStringLiteral("ITR1.xml")));
    std::vector<std::pair<std::string, std::string>> values;
    for (const engine::FieldRef& f : PrintedFields(layout)) {
        const auto row = std::find_if(reports::DataSetTable().begin(), reports::DataSetTable().end(),
                                      [&](const reports::DataSetRow& r) { return r.name == f.dataSet && r.earlierForms.Has(1); });
        EXPECT_NE(row, reports::DataSetTable().end()) << f.dataSet;
        const std::string section(row->section);
        const std::string name = f.dataSet + "." + f.field;
        if (row->kind == reports::DataSetKind::Single) {
            values.emplace_back(name, data.Read(section, f.field));
            continue;
        }
        for (int n = 1; !data.Read(section + std::to_string(n), "SrNo").empty(); ++n)
            values.emplace_back(name + " row " + std::to_string(n), data.Read(section + std::to_string(n), f.field));
    }
    return values;
}

struct YearCase {
    const char* year;
    const char* assessmentYear;
};

TEST(ITR1Report, EveryValueTheLayoutPrintsIsInThePdfForBothYears)
{
    for (const YearCase& c : {YearCase{"2009", "2009-2010"}, YearCase{"2008", "2008-2009"}}) {
        SCOPED_TRACE(c.year);
        const RenderedForm r = RenderForm(Replaced(Sample(), "<ITRForm:AssessmentYear>2009<",
                                                   std::string("<ITRForm:AssessmentYear>") + c.year + "<"));
        ASSERT_EQ(r.shown.size(), 1u);
        EXPECT_EQ(r.shown[0].formClass, "TFormITR1");
        EXPECT_EQ(r.shown[0].report, "frxReport1");
        EXPECT_EQ(r.data.Read("PART-A-GEN", "AssessmentYear"), c.assessmentYear);

        for (const auto& [field, value] : PrintedValues(r.data)) {
            if (value.empty()) continue;
            EXPECT_NE(r.pdfWords.find(" " + value + " "), std::string::npos) << field << " = \"" << value << "\"";
        }

        for (const char* text : {"INDIAN INCOME TAX RETURN", "F O R M", "ITR-1", "Assessment Year",
                                 "[For Individuals having Income from salary/pension/family pension/interest]",
                                 "(Please see Rule 12 of the Income-tax Rules,1962)", "(Also see attached instructions)",
                                 "V E R I F I C A T I O N", "Printed with Pelmora - pelmora.org", "1 of 3", "3 of 3"})
            EXPECT_NE(r.pdfWords.find(text), std::string::npos) << text;
        // Schedule-S has no rows and Last1 and Last2 are never written.
        EXPECT_EQ(r.report.sheets.size(), 3u);
        EXPECT_EQ(r.pdfWords.find("Details of Income from Salary"), std::string::npos);
    }
}

// Tolerance for rounding, in pixels.
constexpr double Slack = 0.5;

TEST(ITR1Report, EveryTextOfTheSampleFitsItsBox)
{
    const RenderedForm r = RenderForm(Sample());
    for (std::size_t s = 0; s < r.report.sheets.size(); ++s)
        for (const engine::PreparedItem& item : r.report.sheets[s].items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (!t || t->text.isEmpty()) continue;
            QRectF area = engine::TextArea(engine::ToPx(t->box));
            if (t->rotation == 90) area = area.transposed();
            const QFontMetricsF metrics(engine::FontOf(t->style));
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, area.width(), 1e6),
                                                       engine::TextFlags(engine::HAlign::Left, engine::VAlign::Top, t->wrap),
                                                       t->text);
            EXPECT_LE(needed.width(), area.width() + Slack) << "sheet " << s + 1 << ": " << t->text.toStdString();
            EXPECT_LE(needed.height(), area.height() + Slack) << "sheet " << s + 1 << ": " << t->text.toStdString();
        }
}

TEST(ITR1Report, AReturnWithoutTdsOnSalaryPrintsThePlaceholderRowAndZeroTotals)
{
    const RenderedForm r = RenderForm(Without(Sample(), "ITRForm:TDSonSalaries"));
    std::vector<std::string> texts;
    for (const engine::Sheet& sheet : r.report.sheets)
        for (const std::string& t : Texts(sheet)) texts.push_back(t);
    const auto heading = std::find(texts.begin(), texts.end(),
                                   "21. Details of TDS From Salary [as per Form No.16 issued by employer(s)]");
    const auto next = std::find(texts.begin(), texts.end(),
                                "22. Details of TDS on Income [as per Form No.16A issued by Deductor(s)]");
    ASSERT_NE(heading, texts.end());
    ASSERT_LT(heading + 6, next);
    EXPECT_NE(std::find(heading, next, "Name and address of the employer"), next);
    // the placeholder row's serial number, then the five totals of the footer
    EXPECT_EQ(std::vector<std::string>(next - 6, next), (std::vector<std::string>{".", "0", "0", "0", "0", "0"}));
}

} // namespace
} // namespace pelmora::test

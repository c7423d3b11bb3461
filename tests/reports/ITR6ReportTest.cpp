// The ITR-6 returns of 2008, 2009 and 2010 end to end: each sample printed
// from the layout of its year with every bound value in the PDF, then the
// company's own pieces (holding status, key persons, shareholders, the
// dividend distribution tax paid), the accrual table of 2010 by period,
// what 2009 prints differently from 2008, the verification switch of 2010
// and the former name that no writer fills.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

struct YearCase {
    const char* sample;
    const char* layoutFile;
};

const YearCase Years[] = {
    {"ITR6-2008.xml", "ITR6-2008.xml"},
    {"ITR6-2009.xml", "ITR6-2009.xml"},
    {"ITR6-2010.xml", "ITR6-2010.xml"},
};

// The text of the sheet that stands nearest to the right of label, on its line.
std::string RightOf(const engine::Sheet& sheet, const std::string& label)
{
    const engine::PreparedText* at = FindText(sheet, label);
    if (!at) return "(no " + label + ")";
    const engine::PreparedText* nearest = nullptr;
    for (const engine::PreparedText* t : TextItems(sheet)) {
        const bool sameLine = t->box.top() < at->box.bottom() - 0.5 && t->box.bottom() > at->box.top() + 0.5;
        if (t == at || !sameLine || t->box.left() < at->box.right() - 0.5 || t->text.isEmpty()) continue;
        if (!nearest || t->box.left() < nearest->box.left()) nearest = t;
    }
    return nearest ? nearest->text.toStdString() : std::string();
}

std::string Sample(const std::string& file) { return ReadText(SamplePath(file)); }

TEST(ITR6Report, EveryValueTheLayoutPrintsIsInThePdfAndEveryTextFitsItsBox)
{
    for (const YearCase& c : Years) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        EXPECT_EQ(r.layoutFile, c.layoutFile);
        EXPECT_GT(BoundValues(r).size(), 1000u);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(r.report), std::vector<std::string>{});
    }
}

// The details read from the holding-company element stand under the line
// that asks for the holding company, those of the subsidiary element under
// the line that asks for the subsidiary, in every year.
TEST(ITR6Report, TheHoldingAndTheSubsidiaryCompanyStandUnderTheirOwnLines)
{
    for (const YearCase& c : Years) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        const std::size_t sheet = SheetHolding(r.report, "Holding Status");
        ASSERT_LT(sheet, r.report.sheets.size());
        const engine::Sheet& s = r.report.sheets[sheet];
        const engine::PreparedText* holdingLine = FindText(s, "If subsidiary company, mention the name, address and PAN of the holding company");
        const engine::PreparedText* subsidiaryLine = FindText(s, "If holding company, mention the name, address and PAN of the subsidiary company");
        ASSERT_TRUE(holdingLine && subsidiaryLine);
        for (const char* key : {"hs_scom1", "hs_hcom1"}) {
            const std::string name = r.data.Read("PART-A-GEN", key);
            if (name.empty()) continue;
            const engine::PreparedText* printed = FindText(s, name);
            ASSERT_TRUE(printed) << key;
            const bool ofHolding = std::string(key) == "hs_scom1";
            const engine::PreparedText* own = ofHolding ? holdingLine : subsidiaryLine;
            const engine::PreparedText* other = ofHolding ? subsidiaryLine : holdingLine;
            EXPECT_GT(printed->box.top(), own->box.top()) << key;
            // Nearer to its own line than to the other one below or above.
            EXPECT_LT(std::abs(printed->box.top() - own->box.top()), std::abs(printed->box.top() - other->box.top())) << key;
        }
    }
}

// Without key persons, shareholders or payments of dividend distribution
// tax each table prints its placeholder row under its heading, and the
// payments' total reads 0.
TEST(ITR6Report, TablesWithoutRowsPrintTheirPlaceholderRow)
{
    std::string text = Sample("ITR6-2010.xml");
    for (const char* element : {"ITRForm:KeyPersons", "ITRForm:ShareHolderInfo", "ITRForm:ShareHolderInfo",
                                "ITRForm:ShareHolderInfo"})
        text = Without(text, element);
    text = Without(text, "ITRForm:KeyPersons");
    text = Without(text, "ITRForm:KeyPersons");
    text = Without(text, "ITRForm:ScheduleDDTP");
    const PrintedReturn r = PrintReturnText(text);
    EXPECT_EQ(r.data.Read("PART-A-GEN", "ddtp_Tot_1"), "0");
    const std::vector<std::string> texts = AllTexts(r.report);
    for (const char* heading : {"KEY PERSONS", "SHAREHOLDER INFORMATION", "Details of Payments of Dividend Distribution Tax"})
        EXPECT_TRUE(HasPart(texts, heading)) << heading;
    for (const char* caption : {"Residential Address", "Percentage of share (if determinate)"})
        EXPECT_TRUE(HasPart(texts, caption)) << caption;
    const std::size_t ddtp = SheetHolding(r.report, "Details of Payments of Dividend Distribution Tax");
    ASSERT_LT(ddtp, r.report.sheets.size());
    EXPECT_TRUE(FindText(r.report.sheets[ddtp], "0"));
    EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
}

// The return gives four periods from 16 June: each value stands under its
// own period, and the column up to 15 June stays blank.
TEST(ITR6Report, TheAccrualTableOf2010PrintsEachValueUnderItsPeriod)
{
    const PrintedReturn r = PrintSampleReturn("ITR6-2010.xml");
    const std::size_t sheet = SheetHolding(r.report, "16/06- 15/09");
    ASSERT_LT(sheet, r.report.sheets.size());
    const engine::Sheet& s = r.report.sheets[sheet];
    const char* heads[] = {"16/06- 15/09", "16/09- 15/12", "16/12- 15/03", "16/03- 31/03"};
    const engine::PreparedText* upTo = FindText(s, "Up to 15/06");
    ASSERT_TRUE(upTo);
    for (int row = 1; row <= 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const std::string key = "cg_D" + std::to_string(row) + std::string(1, char('a' + col));
            const std::string value = r.data.Read("SCHEDULE-ESR", key);
            SCOPED_TRACE(key);
            ASSERT_FALSE(value.empty());
            const engine::PreparedText* head = FindText(s, heads[col]);
            ASSERT_TRUE(head);
            const auto texts = TextItems(s);
            const bool underHead = std::any_of(texts.begin(), texts.end(), [&](const engine::PreparedText* t) {
                return t->text.toStdString() == value && t->box.left() >= head->box.left() - 0.5
                       && t->box.right() <= head->box.right() + 0.5;
            });
            EXPECT_TRUE(underHead);
        }
    }
    const auto texts = TextItems(s);
    const bool anythingUnderUpTo = std::any_of(texts.begin(), texts.end(), [&](const engine::PreparedText* t) {
        return t != upTo && !t->text.isEmpty() && t->box.top() > upTo->box.bottom() - 0.5
               && t->box.left() >= upTo->box.left() - 0.5 && t->box.right() <= upTo->box.right() + 0.5;
    });
    EXPECT_FALSE(anythingUnderUpTo);
}

// The same return through the layouts of 2008 and 2009: 2009 drops the
// rebate rows and numbers Part-B-TTI two lower, drops the disallowed
// securities transaction tax and Schedule-STTC, names the signatory's PAN,
// adds the UTN columns and moves Schedule-MAT items 4e to 4i onto the page
// of Chapter VI-A; the fringe-benefit percentages change.
TEST(ITR6Report, The2009LayoutPrintsWhatThatYearsFormChanged)
{
    const std::string sample = Sample("ITR6-2009.xml");
    const PrintedReturn of2009 = PrintReturnText(sample);
    const PrintedReturn of2008 = PrintReturnText(Replaced(sample, "<ITRForm:AssessmentYear>2009<", "<ITRForm:AssessmentYear>2008<"));
    ASSERT_EQ(of2008.layoutFile, "ITR6-2008.xml");
    ASSERT_EQ(of2009.layoutFile, "ITR6-2009.xml");
    const std::vector<std::string> texts2008 = AllTexts(of2008.report), texts2009 = AllTexts(of2009.report);
    struct Difference {
        const char* text;
        bool in2008, in2009;
    };
    for (const Difference& d : {Difference{"Rebate under section 88E (4 of Schedule-STTR)", true, false},
                                Difference{"Balance tax payable (5-6)", true, false},
                                Difference{"Surcharge on 7", true, false},
                                Difference{"Surcharge on 5", false, true},
                                Difference{"Gross tax liability (5+6+7)", false, true},
                                Difference{"Amount paid as securities transaction tax", true, false},
                                Difference{"Schedule-STTC", true, false},
                                Difference{", holding permanent account number", false, true},
                                Difference{"Unique Transaction Number (UTN)", false, true}}) {
        SCOPED_TRACE(d.text);
        EXPECT_EQ(HasPart(texts2008, d.text), d.in2008);
        EXPECT_EQ(HasPart(texts2009, d.text), d.in2009);
    }
    // Item 4e opens the page of the MAT credit in 2008 and stays with items
    // 1 to 4d on the page before it in 2009.
    EXPECT_EQ(SheetHolding(of2008.report, "Dividend paid or proposed"), SheetHolding(of2008.report, "Computation of Tax credit under section 115JAA"));
    EXPECT_LT(SheetHolding(of2009.report, "Dividend paid or proposed"), SheetHolding(of2009.report, "Computation of Tax credit under section 115JAA"));
    EXPECT_EQ(SheetHolding(of2009.report, "Dividend paid or proposed"), SheetHolding(of2009.report, "Profit after tax as shown"));
    const std::string pan = of2009.data.Read("PART-B", "veri_PAN");
    ASSERT_FALSE(pan.empty());
    EXPECT_EQ(of2008.pdfWords.find(" " + pan + " "), std::string::npos);
    EXPECT_NE(of2009.pdfWords.find(" " + pan + " "), std::string::npos);
}

// Part-B-TTI numbers its lines "08", its boxes "8", in whichever year's
// numbering; the rebate rows of 2008 keep the inner value column of the
// lines around them.
TEST(ITR6Report, PartBTTIBoxesReadTheItemNumbersAndTheRebateRowsKeepTheInnerColumn)
{
    const struct {
        const char* sample;
        const char* label;
        const char* box;
    } cases[] = {
        {"ITR6-2008.xml", "Surcharge on 7", "8"},
        {"ITR6-2008.xml", "Education cess, including secondary and higher education cess on (7+8)", "9"},
        {"ITR6-2008.xml", "Rebate under section 88E (4 of Schedule-STTR)", "6"},
        {"ITR6-2008.xml", "Balance tax payable (5-6)", "7"},
        {"ITR6-2009.xml", "Surcharge on 5", "6"},
        {"ITR6-2009.xml", "Gross tax liability (5+6+7)", "8"},
        {"ITR6-2010.xml", "Education cess, including secondary and higher education cess on (5+6)", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + ": " + c.label);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        const std::size_t sheet = SheetHolding(r.report, c.label);
        ASSERT_LT(sheet, r.report.sheets.size());
        const engine::Sheet& s = r.report.sheets[sheet];
        EXPECT_EQ(RightOf(s, c.label), c.box);
        const engine::PreparedText* label = FindText(s, c.label);
        const engine::PreparedText* above = FindText(s, "Tax payable after credit under section 115JAA (3 - 4)");
        ASSERT_TRUE(label && above);
        EXPECT_NEAR(label->box.right(), above->box.right(), 0.01);
    }
}

// The company's tables look alike: the two headings of the key persons and
// of the shareholders at one size and place, unframed like those of the
// other lists; the payments of dividend distribution tax in the type of the
// payment table printed beside them; the holding company's address clear of
// the rule under it.
TEST(ITR6Report, TheCompanysTablesLookLikeTheListsBesideThem)
{
    const struct {
        const char* sample;
        const char* paymentsSection; // the payment table printed next to the DDTP table
    } cases[] = {{"ITR6-2008.xml", "SCHEDULE-FBT-1"}, {"ITR6-2009.xml", "SCHEDULE-FBT-1"}, {"ITR6-2010.xml", "SCHEDULE-IT-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        const std::size_t people = SheetHolding(r.report, "SHAREHOLDER INFORMATION");
        ASSERT_LT(people, r.report.sheets.size());
        const engine::Sheet& s = r.report.sheets[people];
        const engine::PreparedText* keyPersons = FindText(s, "KEY PERSONS");
        const engine::PreparedText* shareholders = FindText(s, "SHAREHOLDER INFORMATION");
        ASSERT_TRUE(keyPersons && shareholders);
        EXPECT_EQ(shareholders->look->style.pixelSize, keyPersons->look->style.pixelSize);
        EXPECT_NEAR(shareholders->box.left(), keyPersons->box.left(), 0.01);
        EXPECT_FALSE(shareholders->look->frame.Any());
        EXPECT_FALSE(keyPersons->look->frame.Any());

        const engine::PreparedText* address = FindText(s, r.data.Read("PART-A-GEN", "hs_scom2"));
        const engine::PreparedText* next = FindText(s, "If holding company, mention the name, address and PAN of the subsidiary company");
        ASSERT_TRUE(address && next);
        // The rule half a millimetre above the next line underlines the
        // address too: no second rule runs just above it.
        EXPECT_NEAR(address->box.bottom(), next->box.top() - 0.5, 0.01);

        const std::string dividendBankName = r.data.Read("SCHEDULE-DDTP-1", "Bank");
        const std::string otherBankName = r.data.Read(c.paymentsSection, "Bank");
        const std::size_t dividendSheet = SheetHolding(r.report, dividendBankName), otherSheet = SheetHolding(r.report, otherBankName);
        ASSERT_TRUE(dividendSheet < r.report.sheets.size() && otherSheet < r.report.sheets.size());
        const engine::PreparedText* dividendBank = FindText(r.report.sheets[dividendSheet], dividendBankName);
        const engine::PreparedText* otherBank = FindText(r.report.sheets[otherSheet], otherBankName);
        ASSERT_TRUE(dividendBank && otherBank);
        EXPECT_EQ(dividendBank->look->style.pixelSize, otherBank->look->style.pixelSize);
    }
}

TEST(ITR6Report, TheVerificationPrintsInPageOrOnItsSeparatePageIn2010)
{
    const PrintedReturn inPage = PrintSampleReturn("ITR6-2010.xml", "0");
    const PrintedReturn separate = PrintSampleReturn("ITR6-2010.xml", "1");
    const std::size_t refund = SheetHolding(inPage.report, "also give Bank Account details in Schedule-BA");
    ASSERT_LT(refund, inPage.report.sheets.size());
    EXPECT_EQ(SheetHolding(inPage.report, "V E R I F I C A T I O N"), refund);
    EXPECT_EQ(SheetHolding(separate.report, "also give Bank Account details in Schedule-BA"), refund);
    EXPECT_EQ(SheetHolding(separate.report, "V E R I F I C A T I O N"), refund + 1);
    for (const PrintedReturn* r : {&inPage, &separate}) {
        const std::vector<std::string> texts = AllTexts(r->report);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "V E R I F I C A T I O N"), 1);
        EXPECT_NE(r->pdfWords.find(" " + r->data.Read("PART-B", "veri_PAN") + " "), std::string::npos);
    }
    // The date is written in by hand on the separate page.
    EXPECT_EQ(separate.pdfWords.find(" " + separate.data.Read("PART-B", "veri_date") + " "), std::string::npos);
    EXPECT_NE(inPage.pdfWords.find(" " + inPage.data.Read("PART-B", "veri_date") + " "), std::string::npos);
}

// The former name, which the extraction does not write, leaves its line
// blank; every sheet's footer reads "Page: n".
TEST(ITR6Report, TheFormerNameIsBlankAndTheFootersNumberTheSheets)
{
    const PrintedReturn r = PrintSampleReturn("ITR6-2010.xml");
    EXPECT_EQ(r.data.Read("PART-A-GEN", "pi_oName"), "");
    const engine::Sheet& first = r.report.sheets[0];
    EXPECT_EQ(RightOf(first, "Is there any change in the name ? If yes, furnish the old name"), "");
    for (std::size_t s = 0; s < r.report.sheets.size(); ++s)
        EXPECT_TRUE(HasPart(Texts(r.report.sheets[s]), "Page: " + std::to_string(s + 1) + " ")) << s + 1;
}

// The year labels of the MAT credit are those of the return's year.
TEST(ITR6Report, TheMATCreditNamesTheAssessmentYearsOfTheReturn)
{
    for (const YearCase& c : Years) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        const std::vector<std::string> texts = AllTexts(r.report);
        for (const char* label : {"matc_ay1", "matc_ay2", "matc_ay3"}) {
            const std::string year = r.data.Read("SCHEDULE-MAT", label);
            ASSERT_FALSE(year.empty());
            EXPECT_TRUE(HasPart(texts, "assessment year" + std::string(label == std::string("matc_ay1") ? "s up to " : " ") + year)) << label;
        }
    }
}

} // namespace
} // namespace pelmora::test

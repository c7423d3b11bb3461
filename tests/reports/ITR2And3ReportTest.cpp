// The ITR-2 and ITR-3 returns of 2008 and 2009 end to end: each sample is
// browsed, its Form request extracted, the report prepared from its layout
// and written as a PDF, in which every value the layout prints is found.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora::test {
namespace {

struct SampleCase {
    const char* file;
    const char* layout;
    const char* assessmentYear;
    const char* form;
    const char* scope;
};

const SampleCase Samples[] = {
    {"ITR2-2008.xml", "ITR2.xml", "2008-2009", "ITR-2",
     "[For Individuals and HUFs not having Income from Business or Profession]"},
    {"ITR2-2009.xml", "ITR2.xml", "2009-2010", "ITR-2",
     "[For Individuals and HUFs not having Income from Business or Profession]"},
    {"ITR3-2008.xml", "ITR3.xml", "2008-2009", "ITR-3",
     "[For Individuals/HUFs being partners in firms and not carrying out business or profession under any proprietorship]"},
    {"ITR3-2009.xml", "ITR3.xml", "2009-2010", "ITR-3",
     "[For Individuals/HUFs being partners in firms and not carrying out business or profession under any proprietorship]"},
};

TEST(ITR2And3Report, EverySamplePrintsEveryValueItsLayoutBindsWithinItsBox)
{
    for (const SampleCase& c : Samples) {
        SCOPED_TRACE(c.file);
        const PrintedReturn r = PrintSampleReturn(c.file);
        EXPECT_EQ(r.layoutFile, c.layout);
        EXPECT_EQ(r.data.Read("PART-A-GEN", "AssessmentYear"), c.assessmentYear);
        EXPECT_GT(BoundValues(r).size(), 250u);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        EXPECT_EQ(TextsOutsideTheirBoxes(r.report), std::vector<std::string>{});
        for (const char* text : {"INDIAN INCOME TAX RETURN", "F O R M", c.form, "Assessment Year", c.scope,
                                 "(Please see Rule 12 of the Income-tax Rules,1962)", "(Also see attached instructions)",
                                 "V E R I F I C A T I O N", "Printed with Pelmora - pelmora.org", "Tick if Letout",
                                 "NOTE : Please enter total of column 7 of Schedule-TDS2 in 9(b) of Part-B-TTI"})
            EXPECT_NE(r.pdfWords.find(text), std::string::npos) << text;
        const std::string sheets = std::to_string(r.report.sheets.size());
        EXPECT_NE(r.pdfWords.find(" 1 of " + sheets + " "), std::string::npos);
        EXPECT_NE(r.pdfWords.find(" " + sheets + " of " + sheets + " "), std::string::npos);
        // The year is printed twice: in the title and in the verification.
        EXPECT_EQ(Count(AllTexts(r.report), c.assessmentYear), 2u);
    }
}

TEST(ITR2And3Report, BothYearsPrintTheSameSheets)
{
    for (const char* form : {"ITR2", "ITR3"}) {
        SCOPED_TRACE(form);
        const PrintedReturn of2008 = PrintSampleReturn(std::string(form) + "-2008.xml");
        const PrintedReturn of2009 = PrintSampleReturn(std::string(form) + "-2009.xml");
        EXPECT_EQ(of2008.layoutFile, of2009.layoutFile);
        EXPECT_EQ(of2008.report.sheets.size(), of2009.report.sheets.size());
        // the 2008 return is the revised one: its receipt is printed
        EXPECT_EQ(of2008.data.Read("PART-A-GEN", "fs_Revised"), "1");
        EXPECT_NE(of2008.pdfWords.find(of2008.data.Read("PART-A-GEN", "fs_OriginalReceipt")), std::string::npos);
    }
}

// The set-off schedules and Schedule-VI-A of the ITR-2 layouts share a
// sheet, as one design page prints them (2008/2009: CYLA, BFLA, CFL and
// VI-A; 2010: CFL and VI-A).
TEST(ITR2And3Report, TheLossSchedulesAndChapterVIAShareTheirSheet)
{
    const char* const chapterVIA = "Schedule-VI-A ( Deduction Under Chapter VI-A )";
    struct Case {
        const char* sample;
        std::vector<const char*> texts;
        std::size_t sheets;
    };
    // The sheet counts take in the annexure sheet of each sample's second
    // employer (and of ITR2-2010's third property, on the same sheet).
    for (const Case& c : {Case{"ITR2-2008.xml", {"Schedule-CYLA", "Schedule-BFLA", "Schedule-CFL", chapterVIA}, 9},
                          Case{"ITR2-2009.xml", {"Schedule-CYLA", "Schedule-BFLA", "Schedule-CFL", chapterVIA}, 9},
                          Case{"ITR2-2010.xml", {"Schedule-CFL", chapterVIA}, 9}}) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintSampleReturn(c.sample);
        EXPECT_EQ(r.report.sheets.size(), c.sheets);
        const std::size_t first = SheetOf(r.report, c.texts.front());
        ASSERT_LT(first, r.report.sheets.size());
        for (const char* text : c.texts) EXPECT_EQ(SheetOf(r.report, text), first) << text;
    }
}

// A return without tax payments, TDS, specified persons or special-rate
// income: the three tax tables print their placeholder row and their
// footers with zero totals; the specified-person and special-rate tables
// are absent.
TEST(ITR2And3Report, AReturnWithoutTaxTablesPrintsPlaceholdersAndNoSpecifiedPersons)
{
    for (const char* sample : {"ITR2-2009.xml", "ITR3-2008.xml"}) {
        SCOPED_TRACE(sample);
        std::string text = ReadText(SamplePath(sample));
        for (const char* schedule :
             {"ITRForm:ScheduleTDS1", "ITRForm:ScheduleTDS2", "ITRForm:ScheduleIT", "ITRForm:ScheduleSPI", "ITRForm:ScheduleSI"})
            text = Without(text, schedule);
        const PrintedReturn r = PrintReturnText(text);
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        const std::vector<std::string> texts = AllTexts(r.report);
        struct Table {
            const char* heading;
            std::size_t totals;
            const char* note;
        };
        for (const Table& t :
             {Table{"Schedule-IT\nDetails of Advance Tax and Self Assessment Tax Payments of Income-Tax", 1,
                    "NOTE : Please enter the totals of Advance tax and Self Assessment tax in 9(a) and 9(c) of Part-B-TTI"},
              Table{"Schedule-TDS1\nDetails of TDS From Salary [as per Form No.16 issued by employer(s)]", 5,
                    "NOTE : Please enter total of column 7 of Schedule-TDS1 in 9(b) of Part-B-TTI"},
              Table{"Schedule-TDS2\nDetails of TDS on Income [as per Form No.16A issued by Deductor(s)]", 3,
                    "NOTE : Please enter total of column 7 of Schedule-TDS2 in 9(b) of\nPart-B-TTI"}}) {
            SCOPED_TRACE(t.heading);
            const auto heading = std::find(texts.begin(), texts.end(), t.heading);
            ASSERT_NE(heading, texts.end());
            const auto note = std::find(heading, texts.end(), t.note);
            ASSERT_NE(note, texts.end());
            // the placeholder row's serial number, the note and the zero totals
            EXPECT_EQ(*std::find_if(heading, note, [](const std::string& s) { return s == "."; }), ".");
            EXPECT_EQ(std::vector<std::string>(note + 1, note + 1 + t.totals), std::vector<std::string>(t.totals, "0"));
        }
        for (const char* absent : {"Schedule-SPI", "Schedule-SI", "Income Chargable to Income Tax at Special Rates"})
            EXPECT_EQ(Count(texts, absent), 0u) << absent;
    }
}

// The data file holds two property slots and the totals in slot 3; a third
// property of the return lands in slot 3, whose amounts the totals replace,
// and whole in the annexure. The report prints the two slots and the totals,
// with the note beside the total, and the third property on the annexure
// sheet after the return.
TEST(ITR2And3Report, AThirdHousePropertyPrintsTwoSlotsTheTotalsAndTheAnnexure)
{
    const std::string sample = ReadText(SamplePath("ITR2-2009.xml"));
    const std::string property = "<ITRForm:PropertyDetails>";
    const std::size_t second = sample.find(property, sample.find(property) + 1);
    const std::size_t end = sample.find("</ITRForm:PropertyDetails>", second) + std::string("</ITRForm:PropertyDetails>").size();
    const std::string third = Replaced(Replaced(sample.substr(second, end - second), "Plot 9, Teachers Colony",
                                                "Door 33, Third Property Street"),
                                       "R. KUMARAN", "THIRD TENANT");
    const PrintedReturn r = PrintReturnText(sample.substr(0, end) + "\n      " + third + sample.substr(end));
    EXPECT_EQ(r.data.Read("SCHEDULE-HP", "hp_31"), "Door 33, Third Property Street");
    EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
    for (const char* printed : {"22 Bharathiar Street", "Plot 9, Teachers Colony", "R. KUMARAN"})
        EXPECT_NE(r.pdfWords.find(printed), std::string::npos) << printed;
    EXPECT_NE(r.pdfWords.find(" " + r.data.Read("SCHEDULE-HP", "hp_3c") + " "), std::string::npos);
    const std::size_t note = SheetOf(r.report, "Property 3: see the annexure");
    EXPECT_EQ(note, SheetOf(r.report, "Schedule-HP"));
    const std::size_t annexure = SheetOf(r.report, "Schedule-HP (continued): Property 3");
    EXPECT_EQ(annexure, r.report.sheets.size() - 1);
    for (const char* third : {"Door 33, Third Property Street", "THIRD TENANT", "Address of property 3"})
        EXPECT_EQ(SheetOf(r.report, third), annexure) << third;
}

// Without a house-property schedule the data file holds the two empty
// slots and no totals: the schedule's sheet prints all the same, with the
// slots' "Nil" amounts, clear let-out boxes and empty totals.
TEST(ITR2And3Report, AReturnWithoutHousePropertyPrintsTheEmptySlots)
{
    for (const char* sample : {"ITR2-2008.xml", "ITR3-2009.xml"}) {
        SCOPED_TRACE(sample);
        const PrintedReturn r = PrintReturnText(Without(ReadText(SamplePath(sample)), "ITRForm:ScheduleHP"));
        EXPECT_EQ(r.data.Read("SCHEDULE-HP", "hp_25"), "0");
        EXPECT_EQ(r.data.Read("SCHEDULE-HP", "hp_3c"), "");
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        const std::vector<std::string> texts = AllTexts(r.report);
        EXPECT_EQ(Count(texts, "Schedule-HP"), 1u);
        for (const char* label : {"Address of property 1", "Address of property 2", "Total (3a + 3b + 1i + 2i)"})
            EXPECT_EQ(Count(texts, label), 1u) << label;
        EXPECT_GE(Count(texts, "Nil"), 18u); // columns a to i of both slots
    }
}

// Without firm incomes the firm-income table of ITR-3 is absent, heading,
// rows and footer; the firms themselves still print.
TEST(ITR2And3Report, AnITR3ReturnWithoutFirmIncomesHasNoFirmIncomeTable)
{
    const PrintedReturn r = PrintReturnText(Without(ReadText(SamplePath("ITR3-2009.xml")), "ITRForm:ScheduleBPA"));
    const std::vector<std::string> texts = AllTexts(r.report);
    EXPECT_EQ(Count(texts, "Schedule-BP"), 0u);
    EXPECT_EQ(r.pdfWords.find("Details of Income from Firms of which partner"), std::string::npos);
    EXPECT_EQ(r.pdfWords.find("Please include the income of the specified persons"), std::string::npos);
    EXPECT_EQ(Count(texts, "Schedule-IF"), 1u);
    // the zero totals of the absent footer are the only values not printed
    const std::vector<std::string> unprinted = ValuesNotInPdf(r);
    EXPECT_EQ(unprinted.size(), 5u);
    for (const std::string& value : unprinted) EXPECT_EQ(value.rfind("dsPartA_Gen.bp_Tot_", 0), 0u) << value;
}

} // namespace
} // namespace pelmora::test

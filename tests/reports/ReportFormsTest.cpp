// The report forms: the mode their previews open in, how the handlers read
// the data file, and the acknowledgement's field mapping.

#include "reports/AcknowledgementForm.h"
#include "reports/DataFileIndex.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora::test {
namespace {

using reports::ReturnReportForm;

// One expected preview: the form name and year pick the report, and zoom and editing are what
// PreviewOptionsOf must give for it.
struct PreviewCase {
    const char* formName;
    int year;
    engine::ZoomMode zoom;
    bool editing;
};

// Years matter: ITR4 opens editable at page width for 2008, but unzoomed and read-only for 2009.
TEST(ReportForms, OpenTheirPreviewInTheModeOfTheReport)
{
    using engine::ZoomMode;
    const std::vector<PreviewCase> cases = {
        {"ITR1", 2009, ZoomMode::PageWidth, true},
        {"ITR4", 2008, ZoomMode::PageWidth, true},
        {"ITR4", 2009, ZoomMode::None, false},
        {"ITR6", 2008, ZoomMode::PageWidth, false},
        {"ITR8", 2010, ZoomMode::PageWidth, true},
        {"ITR3", 2010, ZoomMode::PageWidth, true},
        {"ITR5", 2010, ZoomMode::None, false},
        {"ACK2010", 2010, ZoomMode::PageWidth, true},
    };
    for (const PreviewCase& c : cases) {
        // Every case shares the same assertions, so the trace names the form and year in any
        // failure.
        SCOPED_TRACE(std::string(c.formName) + " " + std::to_string(c.year));
        const ReportEntry* report = FindReport(c.formName, c.year);
        // ASSERT stops the test at a missing report instead of dereferencing null on the next
        // line.
        ASSERT_NE(report, nullptr);
        const engine::PreviewOptions preview = reports::PreviewOptionsOf(*report);
        EXPECT_EQ(preview.zoom, c.zoom);
        EXPECT_EQ(preview.editingAllowed, c.editing);
    }
}

class DataFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Every call writes under the same name, ITR.WIN, so a later call replaces the data of an
    // earlier one.
    std::string Write(const std::string& ini) { return folder.Write("ITR.WIN", ini); }
};

TEST_F(DataFile, ReadIniValueAndIsSectionEmptyFollowTheReadersContract)
{
    ReturnReportForm form(*FindReport("ITR1", 2009),
                          Write("[SCHEDULE-IT-1]\r\nSrNo=.\r\nBsrCode= 0510 \r\nBank=\"SBI\"\r\n"
                                "[SCHEDULE-IT-2]\r\nSrNo= \r\n[SCHEDULE-IT-3]\r\nSrNo=\x01\r\n"));
    // ReadDataFile must run before any lookup, because the reads below go through what it loaded.
    form.ReadDataFile();
    // Section and key match in any letter case. The spaces around " 0510 " are dropped, and its
    // leading zero is kept.
    EXPECT_EQ(form.ReadIniValue("schedule-it-1", "BSRCODE"), "0510");
    // The surrounding double quotes are stripped.
    EXPECT_EQ(form.ReadIniValue("SCHEDULE-IT-1", "Bank"), "SBI");
    // A missing key and a missing section both read as the empty string, not as an error.
    EXPECT_EQ(form.ReadIniValue("SCHEDULE-IT-1", "Amount"), "");
    EXPECT_EQ(form.ReadIniValue("SCHEDULE-IT-9", "Bank"), "");
    EXPECT_FALSE(form.IsSectionEmpty("SCHEDULE-IT-1")); // "." marks a present row
    // A blank SrNo, a control byte as SrNo and an absent section all count as empty.
    EXPECT_TRUE(form.IsSectionEmpty("SCHEDULE-IT-2"));
    EXPECT_TRUE(form.IsSectionEmpty("SCHEDULE-IT-3"));
    EXPECT_TRUE(form.IsSectionEmpty("SCHEDULE-IT-4"));
}

TEST_F(DataFile, ListsWalkTheirRowSectionsWithARowCounterEach)
{
    ReturnReportForm form(*FindReport("ITR1", 2009),
                          Write("[PART-A-GEN]\r\nit_Tot_1=9\r\n[SCHEDULE-IT-1]\r\nSrNo=1\r\nBank=A\r\n"
                                "[SCHEDULE-IT-2]\r\nSrNo=2\r\nBank=B\r\n[SCHEDULE-TDS2-1]\r\nSrNo=.\r\n"));
    form.ReadDataFile();
    // These sets share their row counters with the form, so RowNo asked of the form follows the
    // first and next calls made on them.
    engine::DataSetRegistry sets = form.DataSets();
    engine::UserDataSet& it = sets.at("dsSchedule_IT");
    EXPECT_EQ(form.RowNo("dsSchedule_IT"), 0);
    it.first();
    // Rows come from SCHEDULE-IT-1, SCHEDULE-IT-2 and so on.
    EXPECT_EQ(form.RowNo("dsSchedule_IT"), 1);
    EXPECT_FALSE(it.eof());
    EXPECT_EQ(it.getValue("Bank"), "A");
    it.next();
    EXPECT_EQ(it.getValue("bank"), "B");
    it.next();
    EXPECT_TRUE(it.eof());
    // The counter stops at 3, the row whose missing section made eof true.
    EXPECT_EQ(form.RowNo("dsSchedule_IT"), 3);
    // TDS2 has a present row, but its counter stays 0 because that list was never walked: each
    // list keeps its own counter.
    EXPECT_EQ(form.RowNo("dsSchedule_TDS2"), 0);

    engine::UserDataSet& general = sets.at("dsPartA_Gen");
    general.first();
    general.next();
    general.next();
    EXPECT_FALSE(general.eof()); // a single record never ends
    EXPECT_EQ(general.getValue("IT_TOT_1"), "9");
    EXPECT_EQ(general.getValue("absent"), "");
}

// An annexure walks its entries From to To. Numbers that count entries are
// read within what the section can hold, and any other is refused naming
// the data file, the section and the key, rather than walked for ever.
TEST_F(DataFile, AnAnnexureWalksItsEntriesFromToWithinWhatItsSectionHolds)
{
    // getValue replaces the # in hp_#1 with the current entry number, so entry 2 reads hp_21 ("A")
    // and entry 3 reads hp_31 ("B").
    const std::string entries = "Entries=Properties 2 to 3\r\nhp_21=A\r\nhp_31=B\r\n";
    const struct {
        std::string range; // the From and To lines
        std::vector<std::string> read; // hp_#1 of each entry
        std::string refusal; // the error after the data file's name
    } cases[] = {
        {"From=2\r\nTo=3\r\n", {"A", "B"}, ""},
        {"From=2\r\nTo= 2\r\n", {"A"}, ""},
        {"From=2\r\n", {}, ""},
        {"To=3\r\n", {}, ""},
        {"From=2\r\nTo=9223372036854775807\r\n", {},
         "section [ANNEXURE-HP], key To: \"9223372036854775807\" is not a number from 2 to 6"},
        {"From=9223372036854775807\r\nTo=9223372036854775807\r\n", {},
         "section [ANNEXURE-HP], key From: \"9223372036854775807\" is not a number from 1 to 2147483647"},
        {"From=0\r\nTo=3\r\n", {}, "section [ANNEXURE-HP], key From: \"0\" is not a number from 1 to 2147483647"},
        {"From=3\r\nTo=2\r\n", {}, "section [ANNEXURE-HP], key To: \"2\" is not a number from 3 to 7"},
        {"From=2\r\nTo=3a\r\n", {}, "section [ANNEXURE-HP], key To: \"3a\" is not a number from 2 to 6"},
    };
    // From must lie from 1 to 2147483647, and To from From to From plus 4. So From=2 allows To
    // from 2 to 6, and From=3 allows 3 to 7. " 2" is trimmed and walks entry 2 alone. A missing
    // From or To walks nothing and is not refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        const std::string path = Write("[ANNEXURE-HP]\r\n" + c.range + entries);
        ReturnReportForm form(*FindReport("ITR4", 2009), path);
        form.ReadDataFile();
        engine::DataSetRegistry sets = form.DataSets();
        engine::UserDataSet& annexure = sets.at("dsAnnexure_HP");
        std::vector<std::string> read;
        try {
            // In each refused case the error comes before the first entry is read, so read stays
            // empty.
            for (annexure.first(); !annexure.eof(); annexure.next()) read.push_back(*annexure.getValue("hp_#1"));
            EXPECT_EQ(c.refusal, "") << "not refused";
        } catch (const engine::PreparationError& error) {
            // The message starts with the data file's path, then names the section, the key, the
            // value and the range allowed.
            EXPECT_EQ(std::string(error.what()), "The data file " + path + ", " + c.refusal);
        }
        EXPECT_EQ(read, c.read);
    }
}

// A data file that does not exist gives no error: single records read empty and lists end at once.
TEST_F(DataFile, AMissingDataFileGivesEmptyValuesAndEmptyLists)
{
    // This name is never written, so the path points to no file.
    ReturnReportForm form(*FindReport("ITR1", 2010), (folder.Path() / "sITR1.WIN").string());
    form.ReadDataFile();
    engine::DataSetRegistry sets = form.DataSets();
    EXPECT_EQ(sets.at("dsPartB").getValue("id_1"), "");
    sets.at("dsSchedule_TDS1").first();
    EXPECT_TRUE(sets.at("dsSchedule_TDS1").eof());
}

TEST_F(DataFile, TheAcknowledgementMapsFieldNamesToItsSections)
{
    reports::AcknowledgementForm ack(Write("[Personal]\r\nFileNo=F-77\r\nName=A\r\nFormNo=4\r\nAsstYear=2009-10\r\n"
                                               "Pan=ABCDE1234F\r\nUser=Courtesy\r\n[TI]\r\n1=100\r\n3a=Nil\r\n14c=7\r\n"
                                               "[Other]\r\nFileNo=N\r\nLast1=\r\n"));
    ack.ReadDataFile();
    // Heading is built from Name, FormNo written after "ITR-", and AsstYear, all from [Personal].
    EXPECT_EQ(ack.Value("Heading"),
              "Receive with thanks from A a return of income and/or return of fringe benefits in Form No. ITR-4 "
              "for assessment year 2009-10, having the following particulars.");
    EXPECT_EQ(ack.Value("FileNo"), ""); // Other FileNo is "N"
    EXPECT_EQ(ack.Value("Pan"), "ABCDE1234F");
    EXPECT_EQ(ack.Value("User"), "Courtesy");
    // ti1, ti3a and ti14c read keys 1, 3a and 14c of [TI]. ti16 has no key there and gives the
    // empty string.
    EXPECT_EQ(ack.Value("ti1"), "100");
    EXPECT_EQ(ack.Value("ti3a"), "Nil");
    EXPECT_EQ(ack.Value("ti14c"), "7");
    EXPECT_EQ(ack.Value("ti16"), "");
    EXPECT_EQ(ack.Value("Last1"), "");
    EXPECT_EQ(ack.Value("name"), std::nullopt); // field names keep their letter case
    // SoftwareBy also gives nullopt, not the empty string that a mapped field without a value
    // gives.
    EXPECT_EQ(ack.Value("SoftwareBy"), std::nullopt);
}

TEST_F(DataFile, TheAcknowledgementPrintsTheFileNumberUnlessOtherSaysN)
{
    // Only an [Other] FileNo of "N" hides the number; "Y" lets the [Personal] FileNo through.
    reports::AcknowledgementForm ack(Write("[Personal]\r\nFileNo=F-77\r\n[Other]\r\nFileNo=Y\r\n"));
    ack.ReadDataFile();
    EXPECT_EQ(ack.Value("FileNo"), "F-77");
}

TEST_F(DataFile, TheAcknowledgementHasExactlyOneRecord)
{
    // Even an empty data file gives dsMain its one record.
    reports::AcknowledgementForm ack(Write(""));
    ack.ReadDataFile();
    engine::DataSetRegistry sets = ack.DataSets();
    engine::UserDataSet& main = sets.at("dsMain");
    main.first();
    EXPECT_FALSE(main.eof());
    main.next();
    EXPECT_TRUE(main.eof());
}


// The report keeps the data file as its text and parses a section when it
// reads it: every value, and every section's count of keys, reads as from
// the file parsed whole, in any order of reading, however many sections are
// read in between.
TEST(DataFileIndex, ReadsEveryValueAsTheFileParsedWhole)
{
    // Covers a key before any section, [A] and [a] as one section, a comment line, a bare LF line
    // end, a quoted value with spaces, an empty section name, a padded header, a 3000-character
    // value and CR bytes inside a line.
    std::string text = "stray=1\r\n[A]\r\nk=1\r\n[Empty]\r\n; note\r\n[b]\nx= \"quoted\" \n[a]\r\nK=3\r\nm=4\r\n"
                       "[]\r\nnameless=5\r\n  [ padded ]  \r\np=6\r\n[Long]\r\nv=" + std::string(3000, 'x') + "\r\n"
                       "[Breaks]\r\nv=a\rb\r\r\n  w  = 1 \r\n";
    std::vector<std::pair<std::string, std::string>> asked = {
        {"A", "k"}, {"a", "K"}, {"A", "m"}, {"B", "X"}, {"Empty", "k"}, {"", "nameless"}, {" padded ", "p"},
        {"padded", "p"}, {"Long", "v"}, {"Breaks", "v"}, {"Breaks", "w"}, {"Missing", "k"}, {"A", "missing"},
        {"stray", "stray"}};
    // Twenty schedule sections, each asked for SrNo and for amount in lower case, put many
    // sections between the early ones and the late duplicate.
    for (int row = 1; row <= 20; ++row) {
        const std::string section = "SCHEDULE-IT-" + std::to_string(row);
        text += "[" + section + "]\r\nSrNo=" + std::to_string(row) + "\r\nAmount=" + std::to_string(row * 100) + "\r\n";
        asked.push_back({section, "SrNo"});
        asked.push_back({section, "amount"});
    }
    // Bank exists only in this later lower-case copy, yet still reads as SBI, so the keys of a
    // repeated section join those of the first copy.
    text += "[schedule-it-3]\r\nSrNo=late\r\nBank=SBI"; // the first SrNo wins; no line break at the end

    // IniFile parses the whole text up front and gives the reference answers that every index read
    // must match.
    const IniFile whole = IniFile::Parse(text);
    const reports::DataFileIndex index = reports::DataFileIndex::Of(text);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [section, key] : asked) {
            EXPECT_EQ(index.Read(section, key), whole.Read(section, key)) << "[" << section << "] " << key;
            EXPECT_EQ(index.KeyCount(section), whole.KeyCount(section)) << "[" << section << "]";
        }
        // The second pass asks in reverse order, so each section is read both before and after the
        // others.
        std::reverse(asked.begin(), asked.end());
    }
    EXPECT_EQ(index.Read("SCHEDULE-IT-3", "Bank"), "SBI");
    // The lone CR inside the value reads as a space, and the CRs before the line feed are dropped,
    // giving "a b".
    EXPECT_EQ(index.Read("Breaks", "v"), "a b");
}


// A layout is read and checked once in a run: a later request prints from
// what was read first, even when the file has gone meanwhile.
TEST_F(DataFile, ALayoutIsReadOnceInARun)
{
    // The layout and the files copied beside it go into a folder of their own, so deleting the
    // layout touches nothing else.
    TempFolder layouts;
    const std::string layout = "Acknowledgement-2010.xml";
    for (const char* file : {"Acknowledgement-2010.xml", "AcknowledgementParts.xml", "Courtesy.xml", "emblem.png"})
        std::filesystem::copy_file(std::filesystem::path(reports::LayoutsFolder().toStdString()) / file, layouts.Path() / file);
    const ReportChoice choice{FindReport("ACK2010", 2010), Write("[Personal]\r\nName=A\r\n"), {}};
    const QString folder = QString::fromStdString(layouts.Path().string());
    const std::size_t sheets = reports::PrepareReport(choice, folder).report.sheets.size();
    // Once the layout file is gone, only what the first run kept can give the same sheet count.
    std::filesystem::remove(layouts.Path() / layout);
    EXPECT_EQ(reports::PrepareReport(choice, folder).report.sheets.size(), sheets);
}

} // namespace
} // namespace pelmora::test

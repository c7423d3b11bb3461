#include "base/PelmoraError.h"
#include "return/ReturnFile.h"
#include "session/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

std::string Return(const std::string& form, const std::string& year)
{
    return "<?xml version=\"1.0\"?>\n<ITRETURN:ITR xmlns:ITRETURN=\"urn:main\" xmlns:ITR1FORM=\"urn:itr1\" "
           "xmlns:ITRForm=\"urn:master\"><ITR1FORM:ITR1><ITRForm:Form><ITRForm:FormName>" + form +
           "</ITRForm:FormName><ITRForm:AssessmentYear>" + year +
           "</ITRForm:AssessmentYear></ITRForm:Form></ITR1FORM:ITR1></ITRETURN:ITR>";
}

class Recognition : public ::testing::Test {
protected:
    TempFolder folder;
    test::ShownReports reports;
    ReturnSession session{{folder.WithSeparator(), reports.Shower()}};

    // Browse to a sample first, so the later outcomes can show what they keep.
    void LoadITR1Of2009()
    {
        ASSERT_EQ(session.Browse(SamplePath("ITR1-2009.xml")), "");
        ASSERT_EQ(session.Return().formNo, 1);
    }
};

TEST_F(Recognition, FormAndYearTables)
{
    const struct {
        const char* form;
        const char* year;
        int formNo;
        int assessYear;
    } recognised[] = {
        {"ITR-1", "2008", 1, 2008}, {"ITR-2", "2009", 2, 2009}, {"ITR-3", "2010", 3, 2010}, {"ITR-4", "2009", 4, 2009},
        {"ITR-5", "2009", 5, 2009}, {"ITR-6", "2010", 6, 2010}, {"ITR-8", "2008", 8, 2008},
    };
    int n = 0;
    for (const auto& c : recognised) {
        const std::string path = folder.Write("return" + std::to_string(n++) + ".xml", Return(c.form, c.year));
        EXPECT_EQ(session.Browse(path), "") << c.form << " " << c.year;
        EXPECT_EQ(session.Return().formNo, c.formNo) << c.form;
        EXPECT_EQ(session.Return().assessYear, c.assessYear) << c.year;
    }
    // Any other form name or year is refused, the year's warning standing
    // when both are; the return loaded last stays.
    const struct {
        const char* form;
        const char* year;
        const char* warning;
    } refused[] = {
        {"ITR-7", "2009", "ITR No. Missing ?"},
        {"itr-1", "2009", "ITR No. Missing ?"},
        {" ITR-1", "2009", "ITR No. Missing ?"},
        {"ITR-1", "2011", "Assessment Year Valid only [2008,2009,2010]"},
        {"ITR-7", "2007", "Assessment Year Valid only [2008,2009,2010]"},
    };
    for (const auto& c : refused) {
        const std::string path = folder.Write("return" + std::to_string(n++) + ".xml", Return(c.form, c.year));
        EXPECT_EQ(session.Browse(path), c.warning) << c.form << " " << c.year;
        EXPECT_EQ(session.Return().formNo, 8) << c.form;
        EXPECT_EQ(session.Return().assessYear, 2008) << c.year;
    }
}

// A file refused with a warning leaves the loaded return, its form, year
// and the path field as they were, so that the field names the return the
// requests print; a cancelled dialog leaves the field so too. The dialog
// opens where the refused file is.
TEST_F(Recognition, ARefusedFileLeavesTheLoadedReturnAndTheFieldAsTheyWere)
{
    std::string behindFourNodes = Return("ITR-2", "2010");
    behindFourNodes.insert(behindFourNodes.find('\n'), "<!--a--><!--b--><!--c-->"); // after the declaration
    const std::string fourLeadingNodes = folder.Write("four.xml", behindFourNodes);
    const std::string nestedFormName = folder.Write(
        "nested.xml",
        "<R xmlns:ITRForm=\"urn:master\"><F><G><ITRForm:FormName><x>ITR-1</x></ITRForm:FormName></G></F></R>");
    const struct {
        std::string file;
        const char* warning;
    } refused[] = {
        {SamplePath("ITR1-2011.xml"), "Assessment Year Valid only [2008,2009,2010]"},
        {SamplePath("ITR7-2009.xml"), "ITR No. Missing ?"},
        {SamplePath("not-a-return.xml"), "Assessment Year Valid only [2008,2009,2010]"},
        // The fourth leading node stays first: a comment, which holds no form.
        {fourLeadingNodes, "List index out of bounds (0)"},
        {nestedFormName, "Element does not contain a single text node"},
    };
    LoadITR1Of2009();
    const XmlNode loaded = session.Return().returnNode;
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(session.Browse(c.file), c.warning);
        EXPECT_EQ(session.Return().returnNode, loaded);
        EXPECT_EQ(session.Return().formNo, 1);
        EXPECT_EQ(session.Return().assessYear, 2009);
        EXPECT_EQ(session.PathField(), SamplePath("ITR1-2009.xml"));
        EXPECT_EQ(session.DialogFileName(), c.file);
        EXPECT_EQ(session.Browse(std::nullopt), "");
        EXPECT_EQ(session.PathField(), SamplePath("ITR1-2009.xml")) << "after a cancelled dialog";

        reports.shown.clear();
        ASSERT_EQ(session.PrintForm(), "");
        ASSERT_EQ(session.PrintAcknowledgement(), "");
        ASSERT_EQ(reports.shown.size(), 2u);
        EXPECT_EQ(reports.shown[0].entry->layoutFile, "ITR1.xml");
        EXPECT_NE(test::ReadText(reports.shown[0].dataFile).find("AssessmentYear=2009-2010"), std::string::npos);
        EXPECT_NE(test::ReadText(reports.shown[1].dataFile).find("AsstYear=2009-10"), std::string::npos);
    }
}

TEST_F(Recognition, CancelBeforeAnyFileLeavesTheFieldEmpty)
{
    EXPECT_EQ(session.Browse(std::nullopt), "");
    EXPECT_EQ(session.PathField(), "");
    EXPECT_EQ(session.Return().formNo, 0);
}

TEST_F(Recognition, AParseErrorShowsReasonLineAndSourceAndKeepsEverything)
{
    LoadITR1Of2009();
    const XmlNode before = session.Return().returnNode;
    const std::string warning = session.Browse(SamplePath("broken.xml"));
    EXPECT_EQ(warning, "Start-end tags mismatch\nLine: 6\n      <ITRForm:AssessmentYear>2009</ITRF");
    EXPECT_EQ(session.Return().returnNode, before);
    EXPECT_EQ(session.Return().formNo, 1);
    EXPECT_EQ(session.PathField(), SamplePath("ITR1-2009.xml"));
    // The kept return is still readable after the failed load.
    EXPECT_EQ(NodeName(session.Return().FormNode()), "ITR1FORM:ITR1");
}

TEST_F(Recognition, AFileThatCannotBeReadSaysWhyAndKeepsEverything)
{
    LoadITR1Of2009();
    const std::string notAFolder = folder.Write("plain.txt", "");
    // What is not a file is refused before it is read: a pipe without a
    // writer would hold the program, a device would fill the memory.
    const std::filesystem::path aFolder = folder.Path() / "folder.xml";
    std::filesystem::create_directory(aFolder);
    const std::filesystem::path pipe = folder.Path() / "pipe.xml";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = folder.Write("huge.xml", "<");
    std::filesystem::resize_file(huge, MaxReturnFileBytes + 1); // a sparse file: nothing is written
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {(folder.Path() / "gone.xml").string(), "No such file or directory"},
        {notAFolder + "/return.xml", "Not a directory"},
        {aFolder.string(), "it is a folder"},
        {pipe.string(), "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {huge, "it is larger than 256 MB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(session.Browse(c.path), "Cannot open file \"" + c.path + "\": " + c.reason + ".");
        EXPECT_EQ(session.Return().formNo, 1);
        EXPECT_EQ(session.PathField(), SamplePath("ITR1-2009.xml"));
    }
}

TEST_F(Recognition, UpToThreeLeadingNodesAreDropped)
{
    const std::string root = "<Other xmlns:ITRForm=\"urn:master\"><F><ITRForm:Form><ITRForm:FormName>ITR-2</ITRForm:FormName>"
                             "<ITRForm:AssessmentYear>2010</ITRForm:AssessmentYear></ITRForm:Form></F></Other>";
    const std::string three = folder.Write("three.xml", "<?xml version=\"1.0\"?><!--a--><!--b-->" + root);
    EXPECT_EQ(session.Browse(three), "");
    EXPECT_EQ(NodeName(session.Return().returnNode), "Other");
    EXPECT_EQ(session.Return().formNo, 2);
}

TEST_F(Recognition, AnOpenDocumentIsNotReadAgain)
{
    const std::string path = folder.Write("again.xml", Return("ITR-1", "2009"));
    EXPECT_EQ(session.Browse(path), "");
    folder.Write("again.xml", Return("ITR-2", "2010"));
    EXPECT_EQ(session.Browse(path), "") << "the document is still open";
    EXPECT_EQ(session.Return().formNo, 1);
    EXPECT_EQ(session.PrintAcknowledgement(), "");
    EXPECT_FALSE(session.DocumentOpen());
    EXPECT_EQ(session.Browse(path), "") << "a closed document is read again";
    EXPECT_EQ(session.Return().formNo, 2);
}

TEST_F(Recognition, RequestsTestThePathFieldForAnExistingFile)
{
    EXPECT_EQ(session.PrintForm(), "File not found !");
    EXPECT_EQ(session.PrintAcknowledgement(), "File not found !");
    EXPECT_TRUE(reports.shown.empty());

    const std::string path = folder.Write("Mixed Case.xml", Return("ITR-1", "2009"));
    ASSERT_EQ(session.Browse(path), "");
    EXPECT_EQ(session.PrintForm(), "") << "the field keeps the real letter case for the test";
    std::filesystem::remove(path);
    EXPECT_EQ(session.PrintForm(), "File not found !");
    std::filesystem::create_directory(path);
    EXPECT_EQ(session.PrintAcknowledgement(), "File not found !") << "a folder is not a file";
    EXPECT_EQ(reports.shown.size(), 1u);
}

TEST_F(Recognition, AFormRequestWorksOnTheKeptReturnAndStartsFromZeroTotals)
{
    LoadITR1Of2009();
    ASSERT_EQ(session.PrintForm(), "");
    const Totals first = session.RunningTotals();
    EXPECT_EQ(first[RunningTotal::TDS1Income], 612450);
    EXPECT_FALSE(session.DocumentOpen());
    ASSERT_EQ(session.PrintForm(), "");
    EXPECT_EQ(session.RunningTotals(), first);
    ASSERT_EQ(reports.shown.size(), 2u);
    EXPECT_EQ(reports.shown[1].entry->layoutFile, "ITR1.xml");
}

TEST_F(Recognition, AnErrorInARequestEndsItAndLeavesTheDocumentOpen)
{
    const std::string path = SamplePath("decimal-tds.xml");
    ASSERT_EQ(session.Browse(path), "");
    try {
        session.PrintForm();
        FAIL() << "the request went through";
    } catch (const PelmoraError& e) {
        EXPECT_STREQ(e.what(), "'150000.50' is not a valid integer value");
    }
    EXPECT_TRUE(session.DocumentOpen());
    EXPECT_TRUE(reports.shown.empty());
    EXPECT_EQ(session.PrintAcknowledgement(), "") << "the next request runs";
}

} // namespace
} // namespace pelmora

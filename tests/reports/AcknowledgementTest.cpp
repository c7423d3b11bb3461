// The acknowledgement end to end: a sample return is browsed, its
// acknowledgement extracted, prepared from the layout of its year and written
// as a PDF, in which every value the layout prints is found, with the titles
// of its blocks, and no word drawn over its neighbour.

#include "session/ReturnSession.h"
#include "reports/ReportPreparation.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

struct AckCase {
    const char* sample;
    const char* layoutFile;               // of the report shown
    std::vector<std::string> computation; // the "TI" keys the layout prints
    std::vector<const char*> sentence; // the sentence with the three fields, as it reads: no gap after "ITR-" or before the comma
    std::vector<const char*> titles;   // the lines of the blocks' titles, set upright
};

TEST(Acknowledgement, EveryPrintedValueOfTheSampleIsInThePdf)
{
    const std::vector<std::string> income = {"1", "2", "3", "3a", "4", "5", "6", "7a", "7b", "7c", "7d", "7e", "8", "9"};
    std::vector<std::string> withFbt = income;
    for (const char* k : {"10", "11", "12", "13", "14a", "14b", "14c", "15", "16"}) withFbt.push_back(k);
    const std::vector<AckCase> cases = {
        {"ITR1-2009.xml", "Acknowledgement.xml", withFbt,
         {"Receive with thanks from", "a return of income and/or",
          "return of fringe benefits in Form No. ITR-1 for assessment year 2009-10, having the following particulars."},
         {"PERSONAL INFORMATION", "COMPUTATION OF INCOME", "AND TAX THEREON", "COMPUTATION OF FBT"}},
        {"ITR1-2010.xml", "Acknowledgement-2010.xml", income,
         {"Receive with thanks from", "a return of income in",
          "Form No. ITR-1 for assessment year 2010-11, having the following particulars."},
         {"PERSONAL INFORMATION", "COMPUTATION OF INCOME", "AND TAX THEREON"}},
    };
    for (const AckCase& c : cases) {
        SCOPED_TRACE(c.sample);
        TempFolder folder;
        std::string pdfText;
        std::vector<std::string> wordsOverNeighbours;
        std::vector<std::string> shownReports;
        SessionSettings settings{folder.WithSeparator(), [&](const ReportChoice& choice) {
                                   shownReports.emplace_back(choice.entry->layoutFile);
                                   const reports::PreparedChoice prepared =
                                       reports::PrepareReport(choice, reports::LayoutsFolder());
                                   EXPECT_EQ(prepared.report.sheets.size(), 1u);
                                   const std::string pdf = (folder.Path() / "ack.pdf").string();
                                   ASSERT_TRUE(WritePdf(prepared.report, QString::fromStdString(pdf)));
                                   pdfText = PdfText(pdf);
                                   wordsOverNeighbours = WordsOverTheirNeighbours(pdf);
                               }};
        ReturnSession session(settings);
        ASSERT_EQ(session.Browse(SamplePath(c.sample)), "");
        ASSERT_EQ(session.PrintAcknowledgement(), "");
        ASSERT_EQ(shownReports, std::vector<std::string>{c.layoutFile});

        const IniFile ack = IniFile::Load((folder.Path() / "ACK.WIN").string());
        std::vector<std::pair<std::string, std::string>> printed;
        for (const char* key : {"Name", "Pan", "Add1", "Add2", "Add3", "Add4", "City", "State", "Ward", "StatusCode",
                                "FormType", "AsstYear", "User"})
            printed.emplace_back(key, ack.Read("Personal", key));
        for (const std::string& key : c.computation) printed.emplace_back("ti" + key, ack.Read("TI", key));
        for (const auto& [field, value] : printed) {
            EXPECT_FALSE(value.empty()) << field << " is empty in the sample";
            EXPECT_NE(pdfText.find(value), std::string::npos) << field << " = \"" << value << "\" not in\n" << pdfText;
        }
        for (const char* words : c.sentence) EXPECT_NE(pdfText.find(words), std::string::npos) << words;
        for (const char* line : c.titles) EXPECT_NE(pdfText.find(line), std::string::npos) << line;
        // The form's number and the year stand clear of the words around them.
        EXPECT_EQ(wordsOverNeighbours, std::vector<std::string>{});
        EXPECT_NE(pdfText.find(ack.Read("Personal", "FormNo")), std::string::npos);
        EXPECT_NE(pdfText.find("INCOME-TAX DEPARTMENT"), std::string::npos);
        EXPECT_EQ(pdfText.find("Value of Fringe Benefits") == std::string::npos, c.computation.size() == income.size());
    }
}

} // namespace
} // namespace pelmora::test

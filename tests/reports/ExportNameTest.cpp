// The name under which a report's exports are first offered tells one return
// from another: its form, PAN and assessment year.

#include "reports/ExportName.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {
namespace {

TEST(ExportName, EveryReportIsOfferedUnderItsReturnsFormPanAndAssessmentYear)
{
    const struct {
        const char* sample;
        bool acknowledgement;
        const char* name;
    } cases[] = {
        {"ITR1-2010.xml", false, "ITR1 BQRPR5678M 2010-11"},
        {"ITR2-2008.xml", false, "ITR2 AKXPN4821D 2008-09"},
        {"ITR2-2008.xml", true, "ITR2 AKXPN4821D 2008-09 Acknowledgement"},
        {"ITR6-2010.xml", false, "ITR6 AAECS4196R 2010-11"},
        {"ITR8-2009.xml", true, "ITR8 AACCC6619L 2009-10 Acknowledgement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + (c.acknowledgement ? " acknowledgement" : ""));
        TempFolder folder;
        QString name;
        ReturnSession session({folder.WithSeparator(), [&](const ReportChoice& choice) {
                                   name = reports::ChosenReport(choice, reports::LayoutsFolder()).ExportName();
                               }});
        ASSERT_EQ(session.Browse(SamplePath(c.sample)), "");
        EXPECT_EQ(c.acknowledgement ? session.PrintAcknowledgement() : session.PrintForm(), "");
        EXPECT_EQ(name.toStdString(), c.name);
    }
}

TEST(ExportName, LeavesOutWhatTheDataFileLacksAndWhatAFileNameCannotHold)
{
    const struct {
        const char* form;
        std::string pan;
        const char* year;
        bool acknowledgement;
        std::string name;
    } cases[] = {
        {"3", "", "2009-2010", false, "ITR3 2009-10"},
        {"", "", "", true, "Acknowledgement"},
        {"4", "AB/CD:E*F?", "2010-11", false, "ITR4 ABCDEF 2010-11"},
        {"5", " AAFFB4417D ", "2008-9", false, "ITR5 AAFFB4417D 2008-09"},
        {"8", "AACCC6619L", "2009", true, "ITR8 AACCC6619L 2009 Acknowledgement"},
        // A percent sign may stand in a file name; the controls of the text's
        // direction, which would show the name's end reversed, may not.
        {"1", "ABC%1\x7f\u202e\u200bfdp.exe", "2009-10", false, "ITR1 ABC%1fdp.exe 2009-10"},
        {"", "..AKXPN4821D\u2028\u0085X", "2010-11", true, "AKXPN4821D X 2010-11 Acknowledgement"},
        // A value far longer than a PAN is cut, so that the name stays
        // within what a file system holds, pictures' numbers added.
        {"2", std::string(300, 'A'), "2009-10", false, "ITR2 " + std::string(50, 'A') + " 2009-10"},
        {"2", std::string(49, 'A') + "\u00e9", "2009-10", false, "ITR2 " + std::string(49, 'A') + " 2009-10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::ExportBaseName(c.form, c.pan, c.year, c.acknowledgement).toStdString(), c.name) << c.pan;
}

} // namespace
} // namespace pelmora::test

// Dot-matrix printing: the job written to a file by the test and checked
// byte by byte; a printer that CUPS cannot reach gives its reason.

#include "engine/export/DotMatrix.h"
#include "engine/export/ExportError.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>


namespace pelmora::test {
namespace {

using namespace engine::exports;

TEST(DotMatrix, AJobIsAResetThenPlainTextWithAFormFeedAfterEverySheet)
{
    for (const ReportUnderTest& r : ReportsUnderTest()) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        const std::string file = folder.Write("job.prn", DotMatrixJob(r.report).toStdString());
        const std::string job = ReadText(file);
        ASSERT_TRUE(job.starts_with("\x1b@"));
        EXPECT_EQ(job.find('\x1b', 1), std::string::npos) << "a control code beyond the reset";
        EXPECT_TRUE(job.ends_with("\r\n\f"));
        const QString text = QString::fromUtf8(job.substr(2));
        EXPECT_EQ(text.toUtf8().toStdString(), job.substr(2)) << "not UTF-8";
        EXPECT_EQ(std::size_t(text.count(QLatin1Char('\f'))), r.report.sheets.size());
        for (const QChar c : text) {
            EXPECT_FALSE(c.unicode() >= 0x2500 && c.unicode() < 0x2580) << "a frame drawn in pseudographics";
            EXPECT_TRUE(c.unicode() >= 0x20 || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f'))
                << "control code " << int(c.unicode());
        }
        const QStringList sheets = text.split(QLatin1Char('\f'));
        for (std::size_t i = 0; i < r.report.sheets.size(); ++i)
            EXPECT_EQ(Missing(ExpectedTexts(r.report.sheets[i]), sheets[int(i)].toStdString()), std::vector<std::string>{});
    }
}

TEST(DotMatrix, APrinterThatCannotBeReachedGivesCupsReason)
{
    try {
        PrintRaw(QStringLiteral("no-such-printer-here"), QStringLiteral("Acknowledgement"), DotMatrixJob(TwoSheetReport()));
        ADD_FAILURE() << "printed";
    } catch (const ExportError& error) {
        const std::string what = error.what();
        EXPECT_TRUE(what.starts_with("The printer no-such-printer-here takes no job: ")) << what;
        EXPECT_GT(what.size(), std::string("The printer no-such-printer-here takes no job: ").size()) << what;
    }
}

} // namespace
} // namespace pelmora::test

// A locale that writes numbers with a decimal comma changes nothing in an
// export: sizes, positions and amounts are written with a decimal point.

#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sstream>

namespace pelmora::test {
namespace {

using namespace engine::exports;

// Every report under test in every format, a folder each below folder.
void ExportEverything(const TempFolder& folder)
{
    for (std::size_t r = 0; r < ReportsUnderTest().size(); ++r)
        for (const FormatEntry& entry : Formats()) {
            const std::string name = std::to_string(r) + "-" + std::string(entry.suffix);
            QDir(PathIn(folder, "")).mkdir(QString::fromStdString(name));
            ExportReport(ReportsUnderTest()[r].report, entry.format,
                         PathIn(folder, name + "/report." + std::string(entry.suffix)));
        }
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ExportUnderACommaDecimalLocale, EveryFormatWritesWhatItWritesInTheCLocale)
{
    const std::string comma = CommaDecimalLocale();
    ASSERT_NE(comma, "") << "no locale with a decimal comma: install the package locales";
    TempFolder classic, local;
    {
        const UnderLocale c("C");
        ExportEverything(classic);
    }
    {
        const UnderLocale de(comma);
        ExportEverything(local);
    }
    const std::vector<std::string> expected = Lines(RunReader("file_digest.py", classic.Path().string()));
    const std::vector<std::string> written = Lines(RunReader("file_digest.py", local.Path().string()));
    ASSERT_GT(expected.size(), Formats().size());
    for (std::size_t i = 0; i < std::max(expected.size(), written.size()); ++i)
        EXPECT_EQ(i < written.size() ? written[i] : "", i < expected.size() ? expected[i] : "");
}

} // namespace
} // namespace pelmora::test

#include "session/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::SamplePath;
using test::TempFolder;

// Each sample return with a folder tests/expected/<sample>/ runs through
// Browse, Form and Acknowledgement as the window runs it; every data file must
// equal, byte for byte, the one checked in under that folder, which was read
// against the sample: each key holds the value of its element, in the order
// the program writes it.
TEST(SampleReturns, DataFilesHoldEveryValueOfTheReturn)
{
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(test::ExpectedPath(""))) {
        if (!entry.is_directory()) continue;
        ++samples;
        const std::string sample = entry.path().filename().string();
        SCOPED_TRACE(sample);
        TempFolder folder;
        test::ShownReports reports;
        ReturnSession session({folder.WithSeparator(), reports.Shower()});
        ASSERT_EQ(session.Browse(SamplePath(sample + ".xml")), "");
        ASSERT_EQ(session.PrintForm(), "");
        ASSERT_EQ(session.PrintAcknowledgement(), "");
        ASSERT_EQ(reports.shown.size(), 2u);
        for (const auto& expected : fs::directory_iterator(entry.path())) {
            const fs::path written = folder.Path() / expected.path().filename();
            ASSERT_TRUE(fs::exists(written)) << written;
            EXPECT_EQ(ReadText(written.string()), ReadText(expected.path().string())) << expected.path();
        }
    }
    EXPECT_GT(samples, 0) << "no expected data files under " << test::ExpectedPath("");
}

} // namespace
} // namespace pelmora

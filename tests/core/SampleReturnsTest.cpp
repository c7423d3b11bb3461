#include "app/core/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::SamplePath;
using test::TempFolder;

// Each sample return runs through Browse, Form and Acknowledgement as the
// window runs it; every data file must equal, byte for byte, the one checked
// in under tests/expected/<sample>/, which was read against the sample: each
// key holds the value of its element, in the order the program writes it.
TEST(SampleReturns, DataFilesHoldEveryValueOfTheReturn)
{
    const fs::path expectedRoot = fs::path(PELMORA_SAMPLES_DIR).parent_path() / "tests" / "expected";
    for (const auto& entry : fs::directory_iterator(expectedRoot)) {
        const std::string sample = entry.path().filename().string();
        SCOPED_TRACE(sample);
        TempFolder folder;
        std::vector<ReportChoice> shown;
        ReturnSession session({folder.WithSeparator(), [&](const ReportChoice& c) { shown.push_back(c); }});
        ASSERT_EQ(session.Browse(SamplePath(sample + ".xml")), "");
        ASSERT_EQ(session.PrintForm(), "");
        ASSERT_EQ(session.PrintAcknowledgement(), "");
        ASSERT_EQ(shown.size(), 2u);
        for (const auto& expected : fs::directory_iterator(entry.path())) {
            const fs::path written = folder.Path() / expected.path().filename();
            ASSERT_TRUE(fs::exists(written)) << written;
            EXPECT_EQ(ReadText(written.string()), ReadText(expected.path().string())) << expected.path();
        }
    }
}

} // namespace
} // namespace pelmora

// The frame of the 2010 layouts (Frame2010.xml): every fragment is used by a
// 2010 layout, by a fragment file built on the frame or by a test layout of
// the forms it serves, and each of those layouts binds only keys that the
// form's extraction writes (or that no writer is known to write).

#include "reports/ReportPreparation.h"
#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"

#include <gtest/gtest.h>

#include <QDir>

#include <pugixml.hpp>

#include <filesystem>
#include <set>

namespace pelmora::test {
namespace {

struct FrameUser {
    std::string path;
    const char* reportLayout; // of the report whose data sets it reads
};

std::vector<FrameUser> FrameUsers()
{
    const std::string tests = PELMORA_TEST_LAYOUTS_DIR;
    return {
        {std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/ITR1-2010.xml", "ITR1-2010.xml"},
        {std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/ITR2-2010.xml", "ITR2-2010.xml"},
        {std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/ITR3-2010.xml", "ITR3-2010.xml"},
        {tests + "/frame-itr3.xml", "ITR3-2010.xml"},
        {tests + "/frame-itr6.xml", "ITR6-2010.xml"},
    };
}

// The fragment names that a fragment file declares.
std::set<std::string> Declared(const std::string& path)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::set<std::string> names;
    for (const pugi::xpath_node& n : doc.select_nodes("//fragment")) names.insert(n.node().attribute("name").value());
    return names;
}

// The fragments of fragmentFile that the includes of a file name (an include
// without a file, inside fragmentFile itself, names one of its own).
std::set<std::string> IncludedFrom(const std::string& path, const std::string& fragmentFile)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    const bool inside = std::filesystem::path(path).filename() == fragmentFile;
    std::set<std::string> names;
    for (const pugi::xpath_node& n : doc.select_nodes("//include")) {
        const std::string file = std::filesystem::path(n.node().attribute("file").value()).filename().string();
        if (file == fragmentFile || (file.empty() && inside)) names.insert(n.node().attribute("fragment").value());
    }
    return names;
}

TEST(FrameOf2010, EveryFragmentIsUsedAndBindsOnlyWhatItsFormsWrite)
{
    const std::string layouts = PELMORA_LAYOUTS_SOURCE_DIR;
    const std::string frame = layouts + "/Frame2010.xml";
    ASSERT_TRUE(IsFragmentFile(frame));
    std::set<std::string> included;
    // The frame itself and the fragment files that build on it.
    for (const auto& file : std::filesystem::directory_iterator(layouts))
        if (file.path().extension() == ".xml" && IsFragmentFile(file.path().string()))
            included.merge(IncludedFrom(file.path().string(), "Frame2010.xml"));
    for (const FrameUser& user : FrameUsers()) {
        SCOPED_TRACE(user.path);
        EXPECT_EQ(LayoutProblems(user.path, user.reportLayout), std::vector<std::string>{});
        included.merge(IncludedFrom(user.path, "Frame2010.xml"));
    }
    EXPECT_EQ(included, Declared(frame));
}

// Where two boxes of the 2010 returns meet they share a rule or stand clear
// of each other: no rule is drawn beside another, on the design pages nor on
// the separate verification pages.
TEST(FrameOf2010, NoRuleIsDrawnBesideAnother)
{
    for (const char* sample : {"ITR1-2010.xml", "ITR2-2010.xml", "ITR3-2010.xml", "ITR5-2010.xml"})
        for (const char* isVerification : {"0", "1"}) {
            SCOPED_TRACE(std::string(sample) + " IsVerification " + isVerification);
            EXPECT_EQ(RulesBesideRules(PrintSampleReturn(sample, isVerification).report, 1.2), std::vector<std::string>{});
        }
}

} // namespace
} // namespace pelmora::test

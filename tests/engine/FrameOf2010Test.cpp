// The frame of the 2010 layouts (Frame2010.xml): every fragment is used by
// the ITR-1 layout or by a test layout of the forms it serves, and each of
// those binds only keys that the form's extraction writes (or that no writer
// is known to write).

#include "reports/ReportPreparation.h"
#include "tests/engine/LayoutCheck.h"

#include <gtest/gtest.h>

#include <QDir>

#include <pugixml.hpp>

#include <set>

namespace pelmora::test {
namespace {

struct FrameUser {
    std::string path;
    const char* formClass;
};

std::vector<FrameUser> FrameUsers()
{
    const std::string tests = PELMORA_TEST_LAYOUTS_DIR;
    return {
        {std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/ITR1-2010.xml", "TFormITR1_2010"},
        {tests + "/frame-itr3.xml", "TFormITR3_2010"},
        {tests + "/frame-itr6.xml", "TFormITR6_2010"},
    };
}

// The fragment names that the includes of a file name, or that a fragment
// file declares.
std::set<std::string> Names(const std::string& path, const char* element, const char* attribute)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::set<std::string> names;
    for (const pugi::xpath_node& n : doc.select_nodes((std::string("//") + element).c_str()))
        names.insert(n.node().attribute(attribute).value());
    return names;
}

TEST(FrameOf2010, EveryFragmentIsUsedAndBindsOnlyWhatItsFormsWrite)
{
    const std::string frame = std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/Frame2010.xml";
    ASSERT_TRUE(IsFragmentFile(frame));
    std::set<std::string> included = Names(frame, "include", "fragment");
    for (const FrameUser& user : FrameUsers()) {
        SCOPED_TRACE(user.path);
        EXPECT_EQ(LayoutProblems(user.path, user.formClass), std::vector<std::string>{});
        included.merge(Names(user.path, "include", "fragment"));
    }
    EXPECT_EQ(included, Names(frame, "fragment", "name"));
}

} // namespace
} // namespace pelmora::test

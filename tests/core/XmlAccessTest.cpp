#include "base/PelmoraError.h"
#include "return/XmlAccess.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class XmlAccess : public ::testing::Test {
protected:
    XmlNode Parse(const char* xml)
    {
        EXPECT_TRUE(document_.load_string(xml, pugi::parse_full));
        return document_.document_element();
    }
    pugi::xml_document document_;
};

TEST_F(XmlAccess, EmptyNodesGiveEmptyResults)
{
    EXPECT_FALSE(FindChildNode(XmlNode{}, "a:B"));
    EXPECT_EQ(ReadNodeText(XmlNode{}, "a:B"), "");
}

TEST_F(XmlAccess, TheFirstOfTwoEqualNamesWinsAndNamesMatchExactly)
{
    const XmlNode root = Parse("<r><a:B>first</a:B><a:B>second</a:B><a:b>small</a:b><x:B>other prefix</x:B>"
                               "<a:C><a:B>grandchild</a:B></a:C></r>");
    EXPECT_EQ(ReadNodeText(root, "a:B"), "first");
    EXPECT_EQ(ReadNodeText(root, "a:b"), "small");
    EXPECT_EQ(ReadNodeText(root, "x:B"), "other prefix");
    EXPECT_EQ(ReadNodeText(root, "A:B"), "");
    EXPECT_EQ(ReadNodeText(root, "B"), "");
    EXPECT_EQ(ReadNodeText(FindChildNode(root, "a:C"), "a:B"), "grandchild");
    EXPECT_THROW(ReadNodeText(root, "r"), PelmoraError) << "a node that bears the name is read itself";
}

TEST_F(XmlAccess, ElementTextRules)
{
    const XmlNode root = Parse("<r><empty/><blank>   \n  </blank><cdata><![CDATA[x < y]]></cdata>"
                               "<entity>A &amp; B</entity><child><x>1</x></child>"
                               "<commented>12<!-- note --></commented></r>");
    EXPECT_EQ(ReadNodeText(root, "empty"), "");
    EXPECT_EQ(ReadNodeText(root, "blank"), "");
    EXPECT_EQ(ReadNodeText(root, "cdata"), "x < y");
    EXPECT_EQ(ReadNodeText(root, "entity"), "A & B");
    for (const char* name : {"child", "commented"}) {
        try {
            ReadNodeText(root, name);
            ADD_FAILURE() << name << " was read";
        } catch (const PelmoraError& e) {
            EXPECT_STREQ(e.what(), "Element does not contain a single text node");
        }
    }
}

TEST_F(XmlAccess, FindGrandchildTextGoesOnPastEmptyTexts)
{
    const XmlNode root = Parse("<r><c1><N></N><N>later in c1</N></c1><!-- c --><c2><M>m</M><N>found</N></c2>"
                               "<c3><N>too late</N></c3></r>");
    EXPECT_EQ(FindGrandchildText(root, "N"), "found");
    EXPECT_EQ(FindGrandchildText(root, "Z"), "");
}

TEST_F(XmlAccess, NodeNamesOfOtherKinds)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<?xml version=\"1.0\"?><!DOCTYPE ITRDOC><?ITRpi data?><!--c--><root>t</root>",
                                     pugi::parse_full));
    XmlNode n = document.first_child();
    EXPECT_EQ(NodeName(n), "xml");
    EXPECT_EQ(NodeName(n = n.next_sibling()), "ITRDOC");
    EXPECT_EQ(NodeName(n = n.next_sibling()), "ITRpi");
    EXPECT_EQ(NodeName(n = n.next_sibling()), "#comment");
    EXPECT_EQ(NodeName(n = n.next_sibling()), "root");
    EXPECT_EQ(NodeName(n.first_child()), "#text");
    EXPECT_EQ(NodeText(n.first_child()), "t");
}

} // namespace
} // namespace pelmora

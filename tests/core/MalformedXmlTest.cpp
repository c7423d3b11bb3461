#include "session/ReturnSession.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

// A return of ITR-1 whose second line holds the given text as the deductor's
// name: "<?xml ...?>\n<R><F><G><Name>...".
std::string ReturnWithName(const std::string& name)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R><F><G><ITRForm:Name>" + name +
           "</ITRForm:Name><ITRForm:FormName>ITR-1</ITRForm:FormName>"
           "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></G></F></R>";
}

class MalformedXml : public ::testing::Test {
protected:
    TempFolder folder;
    test::ShownReports reports;
    ReturnSession session{{folder.WithSeparator(), reports.Shower()}};

    std::string Browse(const std::string& content)
    {
        return session.Browse(folder.Write("return" + std::to_string(files_++) + ".xml", content));
    }

    std::string ReadName() const
    {
        return ReadPathValue(session.Return().FormNode(), "G", "", "", "", "", "ITRForm:Name");
    }

private:
    int files_ = 0;
};

TEST_F(MalformedXml, IsRefusedWithReasonLineAndSourceLikeAnyFileThatDoesNotParse)
{
    const struct {
        const char* what;
        std::string name;
        const char* reason;
    } cases[] = {
        {"a lone continuation byte", "A\x80", "Invalid UTF-8 byte sequence"},
        {"a lead byte without its continuation", "A\xC3(", "Invalid UTF-8 byte sequence"},
        {"a sequence cut by the end of the text", "A\xE2\x82", "Invalid UTF-8 byte sequence"},
        {"an overlong slash", "A\xC0\xAF", "Invalid UTF-8 byte sequence"},
        {"an overlong three-byte form", "A\xE0\x80\xAF", "Invalid UTF-8 byte sequence"},
        {"a surrogate", "A\xED\xA0\x80", "Invalid UTF-8 byte sequence"},
        {"beyond U+10FFFF", "A\xF4\x90\x80\x80", "Invalid UTF-8 byte sequence"},
        {"a control character", "A\x01", "Character XML does not allow"},
        {"U+FFFE", "A\xEF\xBF\xBE", "Character XML does not allow"},
        {"a reference to NUL", "A&#0;B", "Character reference to a character XML does not allow"},
        {"a reference to a control character", "A&#x1B;", "Character reference to a character XML does not allow"},
        {"a reference to a surrogate", "A&#xD800;", "Character reference to a character XML does not allow"},
        {"a reference beyond U+10FFFF", "A&#1114112;", "Character reference to a character XML does not allow"},
        {"a reference without digits", "A&#;", "Invalid character reference"},
        {"a decimal reference with a letter", "A&#1a;", "Invalid character reference"},
        {"an undefined entity", "A&nbsp;B", "Undefined entity '&nbsp;'"},
        {"a bare ampersand", "A & B", "Unescaped '&' that starts no reference"},
        {"an ampersand at the end", "A&", "Unescaped '&' that starts no reference"},
    };
    ASSERT_EQ(Browse(ReturnWithName("Kept")), "");
    for (const auto& c : cases) {
        const std::string message = std::string(c.reason) + "\nLine: 2\n<R><F><G><ITRForm:Name>A";
        EXPECT_EQ(Browse(ReturnWithName(c.name)).substr(0, message.size()), message) << c.what;
        EXPECT_EQ(ReadName(), "Kept") << c.what << ": the earlier return stays";
    }
    // The parser stops reading at a NUL byte: what follows the return's end is refused too.
    EXPECT_EQ(Browse(ReturnWithName("Other") + std::string("\0<more/>", 8)).substr(0, 36),
              "Character XML does not allow\nLine: 2")
        << "data after a NUL byte";
    EXPECT_EQ(ReadName(), "Kept");
}

TEST_F(MalformedXml, ConformingTextStillReadsAsWritten)
{
    const struct {
        std::string name;
        const char* read; // nullptr: text beside a comment, which is not read
    } cases[] = {
        {"A&amp;B&lt;&gt;&quot;&apos;", "A&B<>\"'"},
        {"&#x20AC;&#8364;\xE2\x82\xAC", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80&#x1F600;", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"tab&#9;line&#10;", "tab\tline\n"},
        {"<![CDATA[A & B &#0;]]>", "A & B &#0;"},
        {"A<!-- & &nbsp; -->", nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Browse(ReturnWithName(c.name)), "") << c.name;
        if (c.read) {
            EXPECT_EQ(ReadName(), c.read) << c.name;
        }
    }
    EXPECT_EQ(Browse("<?xml version=\"1.0\"?><!DOCTYPE R [<!ATTLIST R a CDATA \"&#0;\">]>\n"
                     "<R a=\"x &amp; y\"><F><G><ITRForm:FormName>ITR-1</ITRForm:FormName>"
                     "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></G></F></R>"),
              "")
        << "references in the document type declaration are not read";
    EXPECT_EQ(Browse("<R a=\"x & y\"><F/></R>"), "Unescaped '&' that starts no reference\nLine: 1\n<R a=\"x & y\"><F/></R>")
        << "attribute values are checked as text is";
}

TEST_F(MalformedXml, WhiteSpaceTextIsDroppedHoweverItIsWritten)
{
    for (const char* blank : {"", " \n\t ", "&#10;", "&#32;&#x9;&#13;", " &#10; "}) {
        ASSERT_EQ(Browse(ReturnWithName(blank)), "") << blank;
        const XmlNode name = FindChildNode(FindChildNode(session.Return().FormNode(), "G"), "ITRForm:Name");
        EXPECT_FALSE(name.first_child()) << "'" << blank << "' leaves no text node";
        EXPECT_EQ(ReadName(), "") << blank;
    }
}

TEST_F(MalformedXml, AWhiteSpaceFormNameDoesNotHideTheRealOne)
{
    const std::string source = "<R><F><A><ITRForm:FormName>&#32;</ITRForm:FormName></A><B><ITRForm:FormName>ITR-4"
                               "</ITRForm:FormName><ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></B></F></R>";
    EXPECT_EQ(Browse(source), "");
    EXPECT_EQ(session.Return().FormNo, 4);
}

TEST_F(MalformedXml, AnAmountWrittenAsAWhiteSpaceReferenceIsBlankNotAConversionError)
{
    std::string source = test::ReadText(SamplePath("ITR1-2009.xml"));
    const std::string amount = "<ITRForm:IncChrgSal>";
    const std::size_t at = source.find(amount);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = source.find('<', at + amount.size());
    source.replace(at + amount.size(), end - at - amount.size(), "&#10;");
    ASSERT_EQ(Browse(source), "");
    EXPECT_EQ(session.PrintForm(), "");
    EXPECT_EQ(reports.shown.size(), 1u);
}

} // namespace
} // namespace pelmora

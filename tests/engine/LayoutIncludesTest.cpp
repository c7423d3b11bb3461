// Fragments shared between layout files: where an <include> may stand, how
// its parameters fill the fragment, and what the reader refuses (test
// fragment file fragments.xml).

#include "engine/LayoutReader.h"
#include "engine/Preparer.h"
#include "reports/ReportPreparation.h"
#include "tests/engine/LayoutRefusal.h"
#include "tests/support/TestSupport.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>


#include <malloc.h>

namespace pelmora::test {
namespace {

using namespace engine;

Report Parse(const std::string& xml) { return ParseLayout(xml, QStringLiteral(PELMORA_TEST_LAYOUTS_DIR), "test.xml", {}); }

std::vector<std::string> Keys(const std::vector<LayoutObject>& objects)
{
    std::vector<std::string> keys;
    for (const LayoutObject& o : objects) {
        if (const auto* t = std::get_if<TextObject>(&o); t && t->field) keys.push_back(t->field->field);
        if (const auto* c = std::get_if<CheckObject>(&o)) keys.push_back("check " + c->field.field);
    }
    return keys;
}

TEST(LayoutIncludes, FragmentsStandWhereTheirElementsMayStandFilledWithTheParameters)
{
    const Report report = Parse(R"(<report>
      <page name="P1">
        <include file="fragments.xml" fragment="Footer" who="Pelmora"/>
        <data dataSet="dsPartA_Gen" rows="1" height="20">
          <include file="fragments.xml" fragment="Line" key="pi_Sex1" y="2"/>
          <include file="fragments.xml" fragment="Line" key="pi_Sex2" y="8"/>
          <include file="fragments.xml" fragment="Grid" pattern="cyla_{row}{col}"/>
        </data>
        <table dataSet="dsSchedule_IT">
          <include file="fragments.xml" fragment="Amounts" first="Amount"/>
        </table>
      </page>
      <include file="fragments.xml" fragment="Pages" name="Separate"/>
    </report>)");

    ASSERT_EQ(report.pages.size(), 2u);
    const Page& page = *report.pages[0];
    ASSERT_TRUE(page.pageFooter);
    EXPECT_EQ(std::get<TextObject>(page.pageFooter->objects.at(0)).text, "Printed by Pelmora");

    const DataBand& band = page.dataBands.at(0);
    EXPECT_EQ(Keys(band.objects), (std::vector<std::string>{"pi_Sex1", "check pi_Sex1", "pi_Sex2", "check pi_Sex2",
                                                            "cyla_1a", "cyla_1b", "cyla_2a", "cyla_2b"}));
    EXPECT_EQ(std::get<TextObject>(band.objects.at(2)).box.top(), 8);

    // A fragment includes another of its own file; parameters pass through.
    const DataBand& table = page.dataBands.at(1);
    EXPECT_EQ(Keys(table.objects), (std::vector<std::string>{"SrNo", "Amount"}));
    EXPECT_EQ(std::get<TextObject>(table.objects.at(1)).hAlign, HAlign::Right);

    EXPECT_EQ(report.pages[1]->name, "Separate");
    EXPECT_TRUE(report.pages[1]->printOnPreviousPage);
}

std::vector<std::string> Texts(const std::vector<LayoutObject>& objects)
{
    std::vector<std::string> texts;
    for (const LayoutObject& o : objects)
        if (const auto* t = std::get_if<TextObject>(&o))
            texts.push_back(t->field ? "[" + t->field->field + "]" : t->text);
    return texts;
}

// The forms number the same lines one item further on where they print one
// more before them: a fragment reckons its numbers from a parameter.
TEST(LayoutIncludes, AFragmentReckonsItsItemNumbersFromAParameter)
{
    const struct {
        const char* shift;
        std::vector<std::string> texts;
    } cases[] = {
        {"1", {"10", "Gross total income (8 - 9) {shift+}", "10", "[ti_10]", "1", "0c", "1"}},
        {"2", {"11", "Gross total income (9 - 10) {shift+}", "11", "[ti_11]", "2", "1c", "2"}},
        {"007", {"16", "Gross total income (14 - 15) {shift+}", "16", "[ti_16]", "7", "6c", "007"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        const Report report = Parse(std::string("<report><page><data dataSet=\"dsPartB\" rows=\"1\">")
                                    + "<include file=\"fragments.xml\" fragment=\"Numbered\" shift=\"" + c.shift
                                    + "\"/></data></page></report>");
        EXPECT_EQ(Texts(report.pages.at(0)->dataBands.at(0).objects), c.texts);
    }
}

// Where forms differ in a piece, a fragment names every piece and includes
// the one a parameter picks.
TEST(LayoutIncludes, AnIncludeWithAConditionStandsWhereItsTwoTextsAreOne)
{
    const struct {
        const char* kind;
        std::vector<std::string> keys;
    } cases[] = {
        {"numbered", {"numbered", "check numbered", "always", "check always"}},
        {"plain", {"plain", "check plain", "always", "check always"}},
        {"numbered ", {"always", "check always"}},
        {"", {"always", "check always"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Report report = Parse(std::string("<report><page><data dataSet=\"dsPartA_Gen\" rows=\"1\">")
                                    + "<include file=\"fragments.xml\" fragment=\"OneOfTwo\" kind=\"" + c.kind
                                    + "\"/></data></page></report>");
        EXPECT_EQ(Keys(report.pages.at(0)->dataBands.at(0).objects), c.keys);
    }
}

struct Refused {
    const char* what;
    std::string include;
    std::string message;
};

TEST(LayoutIncludes, RefusesMissingFilesFragmentsAndParametersAndNamesWhereTheFaultLies)
{
    const std::vector<Refused> cases = {
        {"missing file", R"(<include file="none.xml" fragment="Line"/>)",
         "test.xml, line 3: the fragment file \"none.xml\" is not in the layouts folder"},
        {"missing fragment", R"(<include file="fragments.xml" fragment="Lines"/>)",
         "test.xml, line 3: the fragment file fragments.xml has no fragment \"Lines\""},
        {"missing parameter", R"(<include file="fragments.xml" fragment="Line" key="pi_PAN"/>)",
         "the fragment \"Line\" needs the parameter \"y\""},
        {"unknown parameter", R"(<include file="fragments.xml" fragment="Line" key="k" y="1" x="2"/>)",
         "the fragment \"Line\" has no parameter \"x\""},
        {"no file", R"(<include fragment="Line" key="k" y="1"/>)", "<include> needs the attribute \"file\""},
        {"includes itself", R"(<include file="fragments.xml" fragment="Loop"/>)",
         "the fragment \"Loop\" includes itself"},
        {"fault inside", R"(<include file="fragments.xml" fragment="Broken"/>)",
         "fragments.xml, line 26: <text> has no attribute \"colour\" (it takes name, x, y, w, h, align, valign, frame, "
         "frameWidth, wrap, grow, rotate, href, schedule, font, size, bold, italic, underline, color) (included from "
         "test.xml, line 3)"},
        {"element of the wrong place", R"(<include file="fragments.xml" fragment="Footer" who="x"/>)",
         "unknown element <pageFooter>"},
        {"number below 0", R"(<include file="fragments.xml" fragment="Numbered" shift="0"/>)",
         "fragments.xml, line 31: {shift-1} falls below 0 (included from test.xml, line 3)"},
        {"no number", R"(<include file="fragments.xml" fragment="Numbered" shift="a"/>)",
         "fragments.xml, line 30: {shift+09} needs a whole number, and the parameter \"shift\" is \"a\""},
        // An include that does not stand is checked all the same.
        {"parameter missing where no include stands", R"(<include file="fragments.xml" fragment="Line" key="k" if="a=b"/>)",
         "the fragment \"Line\" needs the parameter \"y\""},
        {"condition without =", R"(<include file="fragments.xml" fragment="Line" key="k" y="1" if="a"/>)",
         "test.xml, line 3: \"if\" compares two texts: \"{name}=value\", not \"a\""},
        // A search for a fragment's name finds every include of it.
        {"name made from a parameter", R"(<include file="fragments.xml" fragment="NameMadeUp" part="L"/>)",
         "the fragment's name \"{part}ine\" is made from a parameter"},
        {"name a parameter holds", R"(<include file="fragments.xml" fragment="NameInAParameter" name="Line"/>)",
         "the fragment's name \"{name}\" is made from a parameter"},
        {"absolute path", R"(<include file="/etc/passwd" fragment="Line"/>)",
         "test.xml, line 3: the fragment file \"/etc/passwd\" lies outside the layouts folder"},
        // The same file by way of the folder above: that way may lead anywhere.
        {"a folder above", "<include file=\"" + ThroughTheFolderAbove("fragments.xml") + "\" fragment=\"Line\" key=\"k\" y=\"1\"/>",
         "test.xml, line 3: the fragment file \"" + ThroughTheFolderAbove("fragments.xml") + "\" lies outside the layouts folder"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLayoutRefused(
            [&] { Parse("<report>\n<page><data dataSet=\"dsPartA_Gen\" rows=\"1\">\n" + c.include + "\n</data></page></report>"); },
            c.message);
    }
}

// Fragments F0 to F29 of bomb.xml, each including the next twice: 2^30
// rectangles, or a parameter doubled at every step.
TEST(LayoutIncludes, FragmentsThatExpandManyTimesOverAreRefusedAtOnceNamingTheLayout)
{
    const struct {
        const char* what;
        const char* params;
        const char* include; // of F<n> in F<n-1>
        const char* message;
    } cases[] = {
        {"elements", "", "<include fragment=\"F{n}\"/>",
         "test.xml: the fragments it includes expand it past 100000 elements (at bomb.xml, line "},
        {"a parameter", "p", "<include fragment=\"F{n}\" p=\"{p}{p}\"/>",
         "the parameter \"p\" of the fragment \"F14\" is longer than 10000 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string fragments = "<fragments>\n";
        for (int n = 0; n < 30; ++n) {
            fragments += "<fragment name=\"F" + std::to_string(n) + "\" params=\"" + c.params + "\">\n";
            std::string include = c.include;
            include.replace(include.find("{n}"), 3, std::to_string(n + 1));
            fragments += n < 29 ? include + include : std::string("<rect x=\"0\" y=\"0\" w=\"1\" h=\"1\"/>");
            fragments += "\n</fragment>\n";
        }
        folder.Write("bomb.xml", fragments + "</fragments>\n");
        ExpectLayoutRefused(
            [&] {
                ParseLayout("<report><page><data rows=\"1\">\n<include file=\"bomb.xml\" fragment=\"F0\""
                                + std::string(*c.params ? " p=\"x\"" : "") + "/>\n</data></page></report>",
                            QString::fromStdString(folder.Path().string()), "test.xml", {});
            },
            c.message);
    }
}

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Layouts that would exhaust the stack or the memory of the program: refused
// before they do, naming the layout and where its limit was passed.
TEST(LayoutIncludes, LayoutsNestedTooDeepOrSwollenPastTheirTextsAreRefusedNamingWhere)
{
    const std::string rect = "<rect x=\"0\" y=\"0\" w=\"1\" h=\"1\"/>";
    std::string chain; // F9999 includes F9998 ... F0
    for (int i = 0; i < 10000; ++i)
        chain += "<fragment name=\"F" + std::to_string(i) + "\">"
                 + (i == 0 ? rect : "<include fragment=\"F" + std::to_string(i - 1) + "\"/>") + "</fragment>\n";
    const struct {
        const char* what;
        std::string bands;     // of the layout's one page
        std::string fragments; // of big.xml
        const char* message;
    } cases[] = {
        {"a chain of fragments", "<data rows=\"1\">\n<include file=\"big.xml\" fragment=\"F9999\"/></data>", chain,
         "test.xml: its elements, with the fragments they include, nest deeper than 64 levels (at big.xml, line "},
        {"nested subreports",
         Repeated("<data rows=\"1\" height=\"1\"><subreport>\n", 4000) + Repeated("</subreport></data>", 4000), "",
         "test.xml: its elements, with the fragments they include, nest deeper than 64 levels (at test.xml, line 34)"},
        {"a parameter filled in a thousand times",
         "<data rows=\"1\">\n<include file=\"big.xml\" fragment=\"Hundred\" v=\"" + std::string(9000, 'v') + "\"/></data>",
         "<fragment name=\"Text\" params=\"v\"><text x=\"0\" y=\"0\" w=\"9\" h=\"5\">" + Repeated("{v}", 1000)
             + "</text></fragment>\n<fragment name=\"Hundred\" params=\"v\">"
             + Repeated("<include fragment=\"Text\" v=\"{v}\"/>", 100) + "</fragment>",
         "test.xml: its texts, with the fragments it includes, come to more than 10000000 characters (at big.xml, line 2)"},
        {"a long text included many times over", "<data rows=\"1\">\n<include file=\"big.xml\" fragment=\"D0\"/></data>",
         [] {
             std::string doubling;
             for (int n = 0; n < 10; ++n)
                 doubling += "<fragment name=\"D" + std::to_string(n) + "\">\n"
                             + Repeated("<include fragment=\"D" + std::to_string(n + 1) + "\"/>", 2) + "</fragment>\n";
             return doubling + "<fragment name=\"D10\"><text x=\"0\" y=\"0\" w=\"9\" h=\"5\">" + std::string(100000, 't')
                    + "</text></fragment>";
         }(),
         "test.xml: its texts, with the fragments it includes, come to more than 10000000 characters (at big.xml, line 22)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Write("big.xml", "<fragments>\n" + c.fragments + "</fragments>\n");
        ExpectLayoutRefused(
            [&] {
                ParseLayout("<report>\n<page>\n" + c.bands + "\n</page></report>",
                            QString::fromStdString(folder.Path().string()), "test.xml", {});
            },
            c.message);
    }
}

// The limits of a layout's texts count characters, as their messages say,
// not the bytes of UTF-8: a Devanagari text of 4,000,000 characters (12 MB)
// filled with a parameter of 10,000 (30 KB) passes both.
TEST(LayoutIncludes, TheLimitsOfTextsCountCharactersNotBytes)
{
    TempFolder folder;
    folder.Write("big.xml", "<fragments><fragment name=\"T\" params=\"v\"><text x=\"0\" y=\"0\" w=\"9\" h=\"5\">{v}"
                                + Repeated("\u0915", 4000000) + "</text></fragment></fragments>");
    const Report report = ParseLayout("<report><page><data rows=\"1\"><include file=\"big.xml\" fragment=\"T\" v=\""
                                          + Repeated("\u0916", 10000) + "\"/></data></page></report>",
                                      QString::fromStdString(folder.Path().string()), "test.xml", {});
    const auto& text = std::get<TextObject>(report.pages.front()->dataBands.front().objects.front());
    EXPECT_EQ(text.text.size(), 3u * 4010000) << "the whole text, three bytes a character";
}

// As deep as a layout may nest, it is read and printed: subreports in data
// bands 30 times over put the innermost text 64 levels deep.
TEST(LayoutIncludes, ALayoutNestedAsDeepAsItMayBeIsReadAndPrinted)
{
    const Report report = Parse("<report><page>" + Repeated("<data rows=\"1\" height=\"1\"><subreport>", 30)
                                + "<data rows=\"2\" height=\"5\"><text x=\"0\" y=\"0\" w=\"50\" h=\"5\">deep</text></data>"
                                + Repeated("</subreport></data>", 30) + "</page></report>");
    DataSetRegistry sets;
    const PreparedReport prepared = engine::Prepare(report, sets, Hooks{});
    ASSERT_EQ(prepared.sheets.size(), 1u);
    EXPECT_EQ(test::Texts(prepared.sheets[0]), (std::vector<std::string>{"deep", "deep"}));
}

TEST(LayoutIncludes, ALayoutWithIncludesKeepsNoMemoryOnceRead)
{
    const QString layout = QStringLiteral(PELMORA_LAYOUTS_SOURCE_DIR "/ITR1-2010.xml");
    reports::LoadFormLayout(layout); // what is set up once, fonts and the like
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 20; ++i) reports::LoadFormLayout(layout);
    const std::size_t after = mallinfo2().uordblks;
    // The fragment file alone is larger than this; a store of fragment files
    // kept alive by its own sources would grow by it on every read.
    EXPECT_LT(after, before + 16 * 1024) << "grew by " << (after - before) << " bytes";
}

} // namespace
} // namespace pelmora::test

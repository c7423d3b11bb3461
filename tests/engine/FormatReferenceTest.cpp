// FORMAT.md lists, in its last section, the attributes that each element of
// a layout takes; the reader, refusing an attribute it does not know, names
// those it takes. For every element, in each place it may stand, the two
// name the same attributes, and FORMAT.md describes each of them above its
// list.

#include "engine/LayoutReader.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QString>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace pelmora::test {
namespace {

using Attributes = std::set<std::string>;

// An attribute that no element takes, which each layout below puts on the
// element it places ("@").
const std::string Unknown = "unknownAttribute=\"1\"";

std::string OnPage(const std::string& bands) { return "<report><page>" + bands + "</page></report>"; }
std::string InBand(const std::string& objects) { return OnPage("<data rows=\"1\">" + objects + "</data>"); }
std::string InTable(const std::string& parts) { return OnPage("<table dataSet=\"ds\">" + parts + "</table>"); }
// A group's bands read the group's field, of a data set named in full.
std::string InGroup(const std::string& bands) { return InBand("<group field='ds.\"F\"'>" + bands + "</group>"); }

// The fragment file that places a <fragment>, and the layout that includes
// it.
const char* const FragmentFile = "fragments.xml";
const std::string PlacedFragment = "<fragments><fragment name=\"F\" params=\"\" @/></fragments>";
const std::string IncludesAFragment = OnPage("<include file=\"fragments.xml\" fragment=\"F\"/>");

// Where each element that FORMAT.md lists stands, by the first cell of its
// row: a layout for each element of the row, the element carrying "@"; for
// the <fragment>, the fragment file too.
const std::map<std::string, std::vector<std::string>> Placed = {
    {"`<report>`", {"<report @><page/></report>"}},
    {"`<page>`", {"<report><page @/></report>"}},
    {"`<title>`, `<pageFooter>`, a data band's `<footer>`, a group's `<header>` and `<footer>`",
     {OnPage("<title @/>"), OnPage("<pageFooter @/>"), InBand("<footer @/>"), InGroup("<header @/>"),
      InGroup("<footer @/>")}},
    {"a data band's `<header>`", {InBand("<header @/>")}},
    {"`<data>`", {OnPage("<data @/>")}},
    {"`<group>`", {InBand("<group @/>")}},
    {"`<table>`", {OnPage("<table @/>")}},
    {"`<heading>`", {InTable("<heading @>H</heading>")}},
    {"`<column>`", {InTable("<column @>C</column>")}},
    {"`<text>`", {InBand("<text @/>")}},
    {"`<field>`", {InBand("<field @/>")}},
    {"`<check>`", {InBand("<check @/>")}},
    {"`<line>`, `<rect>`", {InBand("<line @/>"), InBand("<rect @/>")}},
    {"`<picture>`", {InBand("<picture @/>")}},
    {"`<subreport>`", {InBand("<subreport @/>")}},
    {"`<items>`", {InBand("<items @/>")}},
    {"`<item>`", {InBand("<items y=\"0\"><item @/></items>")}},
    {"`<grid>`", {InBand("<grid @/>")}},
    {"`<fragment>`", {IncludesAFragment}},
};

std::string WithUnknown(const std::string& xml) { return std::regex_replace(xml, std::regex("@"), Unknown); }

// FORMAT.md's list: the first cell of each row, and the attributes the
// second names (*style* for the text style attributes); and the text above
// the list, which describes them.
struct FormatList {
    std::map<std::string, Attributes> rows;
    Attributes described; // the words of its `code` and the attributes of its examples
};

// The words that a text writes as code (`x y w h`, `rotate="90"`) and the
// attributes its examples give (rowHeight="5").
Attributes Described(const std::string& text)
{
    Attributes words;
    const std::regex code("`([^`]*)`"), word("[A-Za-z]+"), attribute(R"(([A-Za-z]+)=")");
    for (std::sregex_iterator c(text.begin(), text.end(), code), end; c != end; ++c) {
        const std::string written = (*c)[1];
        for (std::sregex_iterator w(written.begin(), written.end(), word); w != end; ++w) words.insert(w->str());
    }
    for (std::sregex_iterator a(text.begin(), text.end(), attribute), end; a != end; ++a) words.insert((*a)[1]);
    return words;
}

FormatList ListedInFormat()
{
    std::ifstream file(std::string(PELMORA_LAYOUTS_SOURCE_DIR) + "/FORMAT.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string format = text.str();
    const std::size_t section = format.find("\n## Every element and its attributes\n");
    EXPECT_NE(section, std::string::npos) << "FORMAT.md has no list of the elements and their attributes";
    if (section == std::string::npos) return {};
    FormatList list{{}, Described(format.substr(0, section))};
    std::map<std::string, Attributes>& rows = list.rows;
    const std::regex row(R"(\n\| ([^|]+) \| ([^|]+) \|)"), name("`([A-Za-z]+)`");
    for (std::sregex_iterator r(format.begin() + std::ptrdiff_t(section), format.end(), row), end; r != end; ++r) {
        const std::string element = (*r)[1], attributes = (*r)[2];
        if (element == "Element") continue; // the head
        Attributes& listed = rows[element];
        for (std::sregex_iterator n(attributes.begin(), attributes.end(), name); n != end; ++n) listed.insert((*n)[1]);
        if (attributes.find("style") != std::string::npos)
            listed.insert({"font", "size", "bold", "italic", "underline", "color"});
    }
    return list;
}

// The attributes that the reader names when it refuses the unknown one.
Attributes TakenByTheReader(const std::string& layout, const TempFolder& folder)
{
    try {
        engine::ParseLayout(WithUnknown(layout), QString::fromStdString(folder.Path().string()), "test.xml", {});
    } catch (const engine::LayoutError& error) {
        const std::string message = error.what();
        const std::regex refusal(R"(has no attribute "unknownAttribute" \(it takes ([^)]*)\))"), name("[A-Za-z]+");
        std::smatch takes;
        if (!std::regex_search(message, takes, refusal)) {
            ADD_FAILURE() << message;
            return {};
        }
        Attributes taken;
        const std::string names = takes[1];
        for (std::sregex_iterator n(names.begin(), names.end(), name), end; n != end; ++n) taken.insert(n->str());
        return taken;
    }
    ADD_FAILURE() << "the unknown attribute was read";
    return {};
}

TEST(FormatReference, ListsAndDescribesTheAttributesTheReaderTakesOnEveryElement)
{
    TempFolder folder;
    folder.Write(FragmentFile, WithUnknown(PlacedFragment));
    const FormatList format = ListedInFormat();
    const std::map<std::string, Attributes>& listed = format.rows;
    std::set<std::string> rows, places;
    for (const auto& [element, attributes] : listed) rows.insert(element);
    for (const auto& [element, layouts] : Placed) places.insert(element);
    EXPECT_EQ(rows, places) << "FORMAT.md lists other elements than this test places";
    for (const auto& [element, attributes] : listed) {
        SCOPED_TRACE(element);
        const auto placed = Placed.find(element);
        if (placed == Placed.end()) continue;
        for (const std::string& layout : placed->second) {
            SCOPED_TRACE(layout);
            EXPECT_EQ(TakenByTheReader(layout, folder), attributes);
        }
        for (const std::string& a : attributes) EXPECT_TRUE(format.described.count(a)) << a << " is not described";
    }
}

} // namespace
} // namespace pelmora::test

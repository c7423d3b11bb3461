// A return of each form with more employers, house properties, donees,
// business activities, trade names of an activity, undertakings, dividend
// declarations and subsidiary companies than the printed form has places
// for: every entry beyond the places is printed, on the annexure sheets
// after the return, the schedule's foot names them, and the totals of the
// undertakings count them.

#include "tests/reports/LayoutCheck.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace pelmora::test {
namespace {

// The first descendant element of that name (the "ITRForm:" prefix left out).
pugi::xml_node Find(pugi::xml_node node, const std::string& name)
{
    return node.find_node([&](pugi::xml_node n) { return std::string(n.name()) == "ITRForm:" + name; });
}

void SetText(pugi::xml_node entry, const std::string& leaf, const std::string& text)
{
    if (pugi::xml_node n = Find(entry, leaf)) n.text().set(text.c_str());
}

// Copies of the last entry named name below parent, until parent holds
// count of them; copy k gets texts of its own from made(k, copy).
void AddEntries(pugi::xml_node parent, const std::string& name, int count,
                const std::function<void(int, pugi::xml_node)>& made)
{
    const std::string element = "ITRForm:" + name;
    pugi::xml_node last;
    int n = 0;
    for (pugi::xml_node child : parent.children(element.c_str())) last = child, ++n;
    ASSERT_TRUE(last) << name;
    for (; n < count; ++n) {
        last = parent.insert_copy_after(last, last);
        made(n + 1, last);
    }
}

// The sample with employers (not on ITR-5 and ITR-6), properties, donees
// and (on the business returns) activities, each with three trade names, up
// to the counts given, the first list of undertakings of each schedule of
// undertakings up to undertakings and (on ITR-6) the declarations of
// dividend up to declarations and the subsidiary companies up to
// subsidiaries.
std::string WithEntriesBeyondThePlaces(const std::string& sample, int employers, int properties, int donees,
                                       int activities, int undertakings, int declarations, int subsidiaries)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(ReadText(SamplePath(sample)).c_str()));
    if (employers > 0)
        AddEntries(Find(doc, "ScheduleS"), "Salaries", employers, [](int k, pugi::xml_node e) {
            SetText(e, "NameOfEmployer", "ANNEXURE EMPLOYER " + std::to_string(k));
            SetText(e, "IncomeFromSalary", std::to_string(950000 + k));
        });
    AddEntries(Find(doc, "ScheduleHP"), "PropertyDetails", properties, [](int k, pugi::xml_node p) {
        const std::string n = std::to_string(k);
        SetText(p, "AddrDetail", "Annexure Street " + n);
        SetText(p, "NameofTenant", "ANNEXURE TENANT " + n);
        SetText(p, "AnnualLetableValue", std::to_string(910000 + k));
        SetText(p, "IncomeOfHP", std::to_string(920000 + k));
    });
    if (donees > 0) {
        for (const char* group : {"Don100Percent", "Don50PercentNoApprReqd"})
            AddEntries(Find(doc, group), "DoneeDetail", donees, [group](int k, pugi::xml_node d) {
                SetText(d, "DoneeName", std::string("DONEE ") + group + " " + std::to_string(k));
                SetText(d, "DonationAmt", std::to_string(930000 + k));
            });
        AddEntries(Find(doc, "Don50PercentApprReqd"), "DoneeWithPan", donees + 3, [](int k, pugi::xml_node d) {
            SetText(d, "DoneeWithPanName", "APPROVED DONEE " + std::to_string(k));
            SetText(d, "DoneePAN", "AAATD" + std::to_string(1000 + k) + "F");
        });
    }
    if (activities > 0) {
        // Each activity holds three trade names.
        for (pugi::xml_node business : Find(doc, "NatOfBus").children("ITRForm:Business")) {
            const pugi::xml_node trade = business.child("ITRForm:Trade");
            AddEntries(trade, std::string(trade.first_child().name()).substr(std::strlen("ITRForm:")), 3,
                       [](int k, pugi::xml_node n) { n.text().set(("TRADE NAME " + std::to_string(k)).c_str()); });
        }
        AddEntries(Find(doc, "NatOfBus"), "Business", activities, [](int k, pugi::xml_node b) {
            int j = 0;
            for (pugi::xml_node name : b.child("ITRForm:Trade").children())
                name.text().set(("ANNEXURE TRADE " + std::to_string(k) + " NAME " + std::to_string(++j)).c_str());
        });
    }
    if (declarations > 0)
        AddEntries(Find(doc, "ScheduleDDT"), "DDT", declarations, [](int k, pugi::xml_node d) {
            SetText(d, "AmtAnyDividDeclarOrPaid", std::to_string(960000 + k));
        });
    if (subsidiaries > 0)
        AddEntries(Find(doc, "HoldingStatus"), "SubsidiaryCompDetail", subsidiaries, [](int k, pugi::xml_node c) {
            SetText(c, "CompName", "ANNEXURE SUBSIDIARY " + std::to_string(k) + " LIMITED");
            SetText(c, "AddrDetail", "Annexure Park " + std::to_string(k));
            SetText(c, "CompPAN", "AABCS" + std::to_string(1000 + k) + "K");
        });
    for (const char* schedule : {"Schedule10A", "Schedule10AA", "Schedule10B", "Schedule10BA"})
        if (undertakings > 0)
            AddEntries(Find(Find(doc, schedule), "DedFromUndertaking").parent(), "DedFromUndertaking", undertakings,
                       [](int k, pugi::xml_node u) { u.text().set(std::to_string(940000 + k).c_str()); });
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// The schedule whose name titles each annexure.
const std::map<std::string, std::string> AnnexureSchedules = {
    {"ANNEXURE-NOB", "Nature of business"}, {"ANNEXURE-S", "Schedule-S"},       {"ANNEXURE-HP", "Schedule-HP"},
    {"ANNEXURE-80G", "Schedule-80G"},
    {"ANNEXURE-10A", "Schedule-10A"},       {"ANNEXURE-10AA", "Schedule-10AA"}, {"ANNEXURE-10B", "Schedule-10B"},
    {"ANNEXURE-10BA", "Schedule-10BA"},     {"ANNEXURE-DDT", "Schedule-DDT"},   {"ANNEXURE-SUB", "Holding Status"},
};

// The page footers' texts: the courtesy line or the maker line, and the
// sheet's number.
bool InPageFooter(const std::string& text)
{
    return text.find("pelmora.org") != std::string::npos || std::regex_match(text, std::regex(R"(Page: \d+|\d+ of \d+)"));
}

struct AnnexureCase {
    const char* sample;
    int employers, properties, donees, activities, undertakings, declarations, subsidiaries;
    std::size_t annexures;
    std::size_t sheets;             // that the annexures share
    std::vector<std::string> notes; // the schedules' foot lines
    // The totals of the undertakings, those on the annexure included.
    std::vector<std::pair<std::string, std::string>> totals;
};

std::vector<AnnexureCase> AnnexureCases()
{
    return {
        // The employers leave room on their last sheet for the properties'
        // title, not for the first property below it.
        {"ITR2-2009.xml", 21, 4, 0, 0, 0, 0, 0, 2, 3,
         {"Employers 2 to 21: see the annexure", "Properties 3 to 4: see the annexure"},
         {}},
        {"ITR3-2010.xml", 2, 3, 0, 0, 0, 0, 0, 2, 1, {"Employer 2: see the annexure", "Property 3: see the annexure"}, {}},
        {"ITR4-2008.xml", 3, 5, 4, 5, 7, 0, 0, 8, 3,
         {"Employers 2 to 3: see the annexure",
          "Trade names 2 to 3 of activity 1, 2 to 3 of activity 2, 2 to 3 of activity 3; activities 4 to 5: see the "
          "annexure",
          "Properties 4 to 5: see the annexure", "Donee 4: see the annexure", "Donees 6 to 7: see the annexure",
          "Undertakings 6 to 7 of item 1: see the annexure",
          "Undertakings 4 to 7: see the annexure", "Undertakings 6 to 7: see the annexure"},
         {{"10a_1f", "3899421"}, {"10a_6", "9387495"}, {"10aa_1d", "5651465"}, {"10b_1f", "4480703"},
          {"10ba_1f", "4465494"}}},
        {"ITR5-2010.xml", 0, 4, 4, 4, 8, 0, 0, 7, 2,
         {"Trade names 2 to 3 of activity 1, 2 to 3 of activity 2, 2 to 3 of activity 3; activity 4: see the annexure",
          "Property 4: see the annexure",
          "Undertakings 6 to 8 of item 1: see the annexure", "Undertakings 4 to 8: see the annexure",
          "Undertakings 6 to 8: see the annexure"},
         {{"10a_1f", "7213181"}, {"10a_6", "13415348"}, {"10aa_1d", "6973746"}, {"10b_1f", "6884746"},
          {"10ba_1f", "6061895"}}},
        {"ITR6-2009.xml", 0, 6, 5, 5, 6, 3, 3, 9, 3,
         {"Subsidiary companies 2 to 3: see the annexure", "Declarations 2 to 3: see the annexure",
          "Trade names 2 to 3 of activity 1, 2 to 3 of activity 2, 2 to 3 of activity 3; activities 4 to 5: see the "
          "annexure",
          "Properties 4 to 6: see the annexure",
          "Donees 4 to 5: see the annexure",
          "Undertaking 6 of item 1: see the annexure", "Undertakings 4 to 6: see the annexure",
          "Undertaking 6: see the annexure"},
         {{"10a_1f", "5251793"}, {"10a_6", "17578969"}, {"10aa_1d", "7184881"}, {"10b_1f", "6532718"},
          {"10ba_1f", "6194529"}}},
    };
}

TEST(Annexures, EveryEntryBeyondThePlacesIsPrinted)
{
    for (const AnnexureCase& c : AnnexureCases()) {
        SCOPED_TRACE(c.sample);
        const PrintedReturn r = PrintReturnText(
            WithEntriesBeyondThePlaces(c.sample, c.employers, c.properties, c.donees, c.activities, c.undertakings,
                                       c.declarations, c.subsidiaries));
        EXPECT_EQ(ValuesNotInPdf(r), std::vector<std::string>{});
        std::vector<std::string> annexures;
        std::size_t first = r.report.sheets.size(); // the first annexure's sheet
        for (const std::string& section : DataFileOf(r.data.Text()).Sections()) {
            if (!section.starts_with("ANNEXURE-")) continue;
            annexures.push_back(section);
            const std::string title =
                AnnexureSchedules.at(section) + " (continued): " + r.data.Read(section, "Entries");
            const std::size_t sheet = SheetOf(r.report, title);
            ASSERT_LT(sheet, r.report.sheets.size()) << title;
            first = std::min(first, sheet);
            // The title stands above the annexure's first lines, never alone at the sheet's foot.
            const std::vector<std::string> onSheet = Texts(r.report.sheets[sheet]);
            const auto after = std::find(onSheet.begin(), onSheet.end(), title) + 1;
            ASSERT_NE(after, onSheet.end()) << title;
            EXPECT_FALSE(InPageFooter(*after)) << title << " is followed by " << *after;
            // Every entry's every value; the let-out boxes are ticks.
            for (const std::string& key : DataFileOf(r.data.Text()).Keys(section)) {
                const std::string value = r.data.Read(section, key);
                if (value.empty() || value == "0" || value == "1" || key == "From" || key == "To") continue;
                EXPECT_NE(r.pdfWords.find(" " + value + " "), std::string::npos) << section << " " << key << " = " << value;
            }
        }
        EXPECT_EQ(annexures.size(), c.annexures) << r.data.Text();
        for (const auto& [key, total] : c.totals) {
            EXPECT_EQ(r.data.Read("SCHEDULE-10A", key), total) << key;
            EXPECT_NE(r.pdfWords.find(" " + total + " "), std::string::npos) << key << " = " << total;
        }
        const std::vector<std::string> texts = AllTexts(r.report);
        for (const std::string& note : c.notes) EXPECT_NE(std::find(texts.begin(), texts.end(), note), texts.end()) << note;
        // The notes below Schedules 10A to 10BA take room; groups A and B
        // of Schedule-80G go on with group C all the same.
        if (c.donees > 0) {
            EXPECT_EQ(SheetOf(r.report, "Donations entitled for 100% deduction"),
                      SheetOf(r.report, "Donations entitled for 50% deduction where donee is required to be approved "
                                        "under section 80G(5)(vi)"));
        }
        // The annexures close the return, one after the other on shared sheets.
        EXPECT_EQ(r.report.sheets.size() - first, c.sheets);
    }
}

} // namespace
} // namespace pelmora::test

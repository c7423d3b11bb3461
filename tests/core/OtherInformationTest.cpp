/*
 * Runs FillPartAOtherInfo alone on returns of ITR-4, ITR-5 and ITR-6 for 2009 and checks the
 * PART-A-OI section. Info places each given path below PARTA_OI, so a test names only the inner
 * path of an element. The tests cover when the section is written, its full key list and empty
 * defaults, and the coded answers for the accounting method and yes/no flags. They also check the
 * copy rules for texts and amounts, and the element names that differ between ITR-4 and the other
 * two forms.
 */
#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelmora {
namespace {

using test::Element;
using test::ElementsAt;
using test::ReturnOf;
using test::RunFills;

constexpr const char* Section = "PART-A-OI";

test::FillRun Fill(int formNo, const std::string& body)
{
    return RunFills(ReturnOf(formNo, body), formNo, 2009, {FillPartAOtherInfo});
}

std::string Info(const test::PathTexts& texts)
{
    test::PathTexts below;
    for (const test::PathText& t : texts) below.push_back({"PARTA_OI/" + t.path, t.text});
    return ElementsAt(below);
}

TEST(OtherInformation, NothingIsWrittenWithoutTheElement)
{
    // Another PARTA element does not count: without PARTA_OI itself, the section is left out.
    EXPECT_FALSE(Fill(4, Element("PARTA_QD", "")).Has(Section));
}

TEST(OtherInformation, AnEmptyElementWritesEveryKeyWithItsEmptyValue)
{
    for (int formNo : {4, 5, 6}) {
        const test::FillRun run = Fill(formNo, Element("PARTA_OI", ""));
        const std::vector<std::string> keys = run.Keys(Section);
        // 75 keys from oi1 to oi15 on every form; the ASSERT guards the slice of the first eight
        // keys just below.
        ASSERT_EQ(keys.size(), 75u) << "ITR-" << formNo;
        const std::vector<std::string> start(keys.begin(), keys.begin() + 8);
        EXPECT_EQ(start, (std::vector<std::string>{"oi1", "oi2", "oi3", "oi4a", "oi4b", "oi4c", "oi4d", "oi5a"}));
        EXPECT_EQ(keys.back(), "oi15");
        // Empty defaults: the method code is 0, yes/no answers are No, texts are empty and amounts
        // are Nil.
        const struct {
            const char* key;
            const char* value;
        } cases[] = {{"oi1", "0"},   {"oi2", "No"},    {"oi3", ""},    {"oi4a", ""},  {"oi4c", "No"},
                     {"oi4d", ""},   {"oi5a", "Nil"},  {"oi6o", "Nil"}, {"oi8B", "Nil"}, {"oi15", "Nil"}};
        for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << c.key;
    }
}

TEST(OtherInformation, MethodOfAccountingAndTheTwoYesNoAnswers)
{
    const struct {
        // The same text goes to all three elements. Only exact MERC and CASH give codes 1 and 2,
        // and only exact Y gives Yes; a change of case or a leading space falls back to 0 and No.
        const char* text;
        const char* method;
        const char* answer;
    } cases[] = {
        {"MERC", "1", "No"}, {"CASH", "2", "No"}, {"merc", "0", "No"}, {" MERC", "0", "No"},
        {"Y", "0", "Yes"},   {"y", "0", "No"},    {"N", "0", "No"},    {"", "0", "No"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = Fill(4, Info({{"MethodOfAcct", c.text},
                                                {"ChangeInAcctMethFlg", c.text},
                                                {"MethodOfValClgStk/ChngStockValMetFlg", c.text}}));
        EXPECT_EQ(run.Value(Section, "oi1"), c.method) << "'" << c.text << "'";
        EXPECT_EQ(run.Value(Section, "oi2"), c.answer) << "'" << c.text << "'";
        EXPECT_EQ(run.Value(Section, "oi4c"), c.answer) << "'" << c.text << "'";
    }
}

TEST(OtherInformation, TextsAreCopiedUnchangedAndAmountsByTheAmountRule)
{
    const test::FillRun run = Fill(5, Info({{"ProfDeviatDueAcctMeth", "0"},
                                            {"MethodOfValClgStk/ValRawMaterial", "COST"},
                                            {"MethodOfValClgStk/EffectOnPL", " "}, // white space only: no text
                                            {"AmtDisallUs40/STTAmt", "2500"},
                                            {"AmtDisallUs37/LawVoilatPenalExp", "0"},
                                            {"AmtDisall43B/AmtUs43B/TaxDutyCesAmt", "3100"},
                                            {"AmtDisallUs43BPyNowAll/AmtUs43B/TotAmtUs43b", "4200"}}));
    // A text of 0 is copied as 0 (oi3), a text of only white space reads empty (oi4b), and an
    // amount of 0 reads Nil (oi7c). The two AmtUs43B groups fill different keys, oi11a and oi10g,
    // according to the element above them.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"oi3", "0"},     {"oi4a", "COST"},  {"oi4b", ""},     {"oi4d", ""},
                 {"oi8Ab", "2500"}, {"oi7c", "Nil"},   {"oi11a", "3100"}, {"oi10a", "Nil"}, {"oi10g", "4200"}};
    for (const auto& c : cases) EXPECT_EQ(run.Value(Section, c.key), c.value) << c.key;
}

TEST(OtherInformation, TheFormsOwnNamesOfTheOtherDisallowances)
{
    const struct {
        const char* key;
        const char* path;
        std::vector<int> readBy;
    } cases[] = {
        {"oi6o", "AmtDisallUs36/AnyOthDisallowance", {5, 6}},
        {"oi6o", "AmtDisallUs36/OthDisallowances", {4}},
        {"oi8Ag", "AmtDisallUs40/AnyOthDisallowance", {5, 6}},
        {"oi8Ag", "AmtDisallUs40/OthDisallow", {4}},
        {"oi8B", "AmtDisallUs40/AnyAmtOfSec40AllowPrevYr", {5, 6}},
        {"oi8B", "AmtDisallUs40/AmtDisallUs40PyNowAll", {4}},
        {"oi9e", "AmtDisallUs40A/AnyOthDisallowance", {5, 6}},
        {"oi9e", "AmtDisallUs40A/OthDisallow", {4}},
    };
    for (const auto& c : cases) {
        for (int formNo : {4, 5, 6}) {
            // ITR-4 reads its own element names, and ITR-5 and ITR-6 read theirs. A form given the
            // other's name writes Nil for that key.
            const bool reads = std::find(c.readBy.begin(), c.readBy.end(), formNo) != c.readBy.end();
            EXPECT_EQ(Fill(formNo, Info({{c.path, "8125"}})).Value(Section, c.key), reads ? "8125" : "Nil")
                << "ITR-" << formNo << " " << c.path;
        }
    }
}

} // namespace
} // namespace pelmora

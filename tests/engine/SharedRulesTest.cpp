// Where the boxes of a sheet meet, their common rule is drawn once: the
// lines and frame sides that a sheet's painter and vector exports draw.

#include "engine/SharedRules.h"
#include "engine/SheetPainter.h"
#include "engine/TextBox.h"

#include <gtest/gtest.h>

namespace pelmora::engine {
namespace {

PreparedText Framed(QRectF box)
{
    PreparedText t;
    t.box = box;
    t.text = QStringLiteral("1234");
    TextLook look;
    look.frame = Frame{true, true, true, true, 1};
    t.look = KeptLook(look);
    return t;
}

// Every rule a sheet draws: its lines, rectangle sides and text frame sides.
int RulesDrawn(const Sheet& sheet)
{
    int rules = 0;
    for (const PreparedItem& item : sheet.items) {
        if (std::holds_alternative<PreparedLine>(item)) ++rules;
        if (std::holds_alternative<PreparedRect>(item)) rules += 4;
        if (const auto* t = std::get_if<PreparedText>(&item)) rules += int(FrameLines(*t).size());
    }
    return rules;
}

struct EdgeCase {
    const char* what;
    std::vector<PreparedItem> items;
    int rulesDrawn;
};

TEST(SharedRules, EachEdgeIsDrawnOnceByItsWidestRule)
{
    const std::vector<EdgeCase> cases = {
        {"a value box against its section's border", {PreparedRect{{0, 0, 100, 20}, 1.5}, Framed({60, 0, 40, 5})}, 4 + 2},
        {"two cells side by side", {Framed({0, 0, 30, 5}), Framed({30, 0, 30, 5})}, 7},
        {"the same line twice", {PreparedLine{{0, 10}, {50, 10}, 1}, PreparedLine{{0, 10}, {50, 10}, 1}}, 1},
        {"a thin line under a wide one, a fraction of a millimetre off",
         {PreparedLine{{0, 10.1}, {50, 10.1}, 1}, PreparedLine{{0, 10}, {60, 10}, 2}}, 1},
        {"a line that reaches beyond the other", {PreparedLine{{0, 10}, {80, 10}, 1}, PreparedLine{{0, 10}, {50, 10}, 1}}, 1},
        {"a wider line is not covered by a thinner one",
         {PreparedLine{{0, 10}, {50, 10}, 1}, PreparedLine{{0, 10}, {50, 10}, 2}}, 1},
        {"a part of a line is not covered", {PreparedLine{{0, 10}, {50, 10}, 1}, PreparedLine{{40, 10}, {90, 10}, 1}}, 2},
        {"parallel rules a millimetre apart", {PreparedLine{{0, 10}, {50, 10}, 1}, PreparedLine{{0, 11}, {50, 11}, 1}}, 2},
        {"a rule across meets one down", {PreparedLine{{0, 10}, {50, 10}, 1}, PreparedLine{{10, 0}, {10, 50}, 1}}, 2},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet sheet{{210, 297}, c.items};
        MergeSharedRules(sheet);
        EXPECT_EQ(RulesDrawn(sheet), c.rulesDrawn);
    }
}

TEST(SharedRules, ATextWhoseRuleIsDrawnElsewhereKeepsItsMargin)
{
    Sheet sheet{{210, 297}, {PreparedRect{{0, 0, 100, 20}, 1.5}, Framed({60, 0, 40, 5})}};
    const QRectF before = TextArea(ToPx(std::get<PreparedText>(sheet.items[1]).box),
                                   std::get<PreparedText>(sheet.items[1]).look->frame);
    MergeSharedRules(sheet);
    const auto& t = std::get<PreparedText>(sheet.items[1]);
    EXPECT_TRUE(t.ruledElsewhere.top);
    EXPECT_TRUE(t.ruledElsewhere.right);
    EXPECT_FALSE(t.ruledElsewhere.left);
    EXPECT_EQ(TextArea(ToPx(t.box), t.look->frame), before);
}

} // namespace
} // namespace pelmora::engine

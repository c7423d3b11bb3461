// How a text is set in its box: at its style's size when it fits, smaller
// when it does not, down to 6 points, then on further lines; never a
// character lost, never a line beyond its box. A box that cannot hold its
// text even so makes its row grow.

#include "engine/BandRenderer.h"
#include "engine/TextBox.h"
#include "engine/TextSetting.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "engine/FontMap.h"

namespace pelmora::test {
namespace {

using engine::PreparedText;

// The texts are set as the forms set theirs, in Book Antiqua.
const engine::TextStyle FormStyle{.family = QStringLiteral("Book Antiqua")};

const QString Email = QStringLiteral("accounts.accounts.accounts.accounts.accounts.accounts.accounts.accounts.accounts."
                                     "accounts.accounts.ac@sharmaconstructions.com");
const QString Name = QStringLiteral("SHARMA CONSTRUCTIONS & SONS IYER EXPORTS LLP WADHWANI MANUFACTURING WORKS M");
const QString Declaration = QStringLiteral(
    "solemnly declare that to the best of my knowledge and belief, the information given in the return thereto is "
    "correct and complete and that the amount of total income and other particulars shown therein are truly stated "
    "and are in accordance with the provisions of the Income-tax Act, 1961, in respect of income chargeable to "
    "Income-tax for the previous year");

enum class Size { Own, Smaller, Smallest };

struct SettingCase {
    const char* what;
    QString text;
    QSizeF box; // millimetres
    bool wrap;
    Size size;
    int lines; // 0: more than one
};

PreparedText Set(const SettingCase& c)
{
    PreparedText t;
    t.box = QRectF(QPointF(20, 30), c.box);
    t.text = c.text;
    engine::TextLook look;
    look.style = FormStyle;
    look.frame = {true, true, true, true, 1};
    look.wrap = c.wrap;
    t.look = engine::KeptLook(look);
    engine::SetInBox(t);
    return t;
}

TEST(TextSetting, EachTextTakesTheLargestSizeAtWhichItsBoxHoldsItWhole)
{
    const SettingCase cases[] = {
        {"a value that fits", QStringLiteral("Nil"), {30, 5}, false, Size::Own, 1},
        {"a name a little wider than its box", Name.left(40), {60, 5}, false, Size::Smaller, 1},
        {"a name on two lines of a taller box", Name, {60, 10}, false, Size::Smaller, 2},
        {"lines of their own", QStringLiteral("Flat 12B\nLotus Towers"), {40, 10}, false, Size::Own, 2},
        {"a declaration that wraps in its box", Declaration, {186, 23}, true, Size::Own, 0},
        {"a declaration too long for its box", Declaration, {120, 12}, true, Size::Smaller, 0},
        {"an e-mail address wider than its box at the smallest size", Email, {46, 10}, false, Size::Smallest, 0},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PreparedText t = Set(c);
        const double own = t.look->style.pixelSize;
        switch (c.size) {
        case Size::Own: EXPECT_EQ(t.setting.font->pixelSize, own); break;
        case Size::Smaller:
            EXPECT_LT(t.setting.font->pixelSize, own);
            EXPECT_GT(t.setting.font->pixelSize, engine::SmallestPixelSize);
            break;
        case Size::Smallest: EXPECT_EQ(t.setting.font->pixelSize, engine::SmallestPixelSize); break;
        }
        if (c.lines > 0) EXPECT_EQ(t.setting.lines.size(), c.lines);
        else EXPECT_GT(t.setting.lines.size(), 1);

        // Every character is on a line, in its order, and every line's
        // glyphs stand inside the box, clear of its framed sides.
        EXPECT_EQ(engine::LineTexts(t).join(QString()).remove(QLatin1Char(' ')),
                  QString(c.text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
        const QRectF area = engine::LinesArea(t);
        const double descent =
            QFontMetricsF(engine::FontOf(t.look->style)).descent() * t.setting.font->pixelSize / t.look->style.pixelSize;
        for (const engine::TextLine& line : t.setting.lines) {
            EXPECT_GE(line.origin.x(), area.left());
            EXPECT_LE(line.origin.x() + line.width, area.right() + 1e-6);
            EXPECT_GE(line.origin.y() + descent - t.setting.font->pixelSize, 0);
            EXPECT_LE(line.origin.y() + descent, engine::LinesBox(t).height());
        }
    }
}

// A hyphen breaks only a word wider than its box: a flat number stays whole
// on its line, whatever the box's width; a long hyphened word breaks at its
// hyphens rather than anywhere.
TEST(TextSetting, AHyphenBreaksOnlyAWordLongerThanItsBox)
{
    for (double width = 12; width <= 70; width += 0.5) {
        SCOPED_TRACE(width);
        const PreparedText t = Set({"", QStringLiteral("Gokhale Nagar Flat F-934 Lotus Towers"), {width, 40}, true,
                                    Size::Own, 0});
        for (const QString& line : engine::LineTexts(t)) EXPECT_FALSE(line.endsWith(QLatin1Char('-'))) << line.toStdString();
    }
    const PreparedText t = Set({"", QStringLiteral("NORTHERN-REGION-ACCOUNTS-OFFICE"), {20, 30}, true, Size::Smallest, 0});
    const QStringList lines = engine::LineTexts(t);
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(QLatin1Char('-'))) << lines[i].toStdString();
}

// A row of two framed cells, the value's too small for its value, and a
// label without a frame beside them, above a second row, with the rule
// between the cells down both rows.
TEST(TextSetting, ABoxThatCannotHoldItsValueEvenAtTheSmallestSizeGrowsItsRow)
{
    engine::TextObject label;
    label.box = QRectF(0, 0, 30, 5);
    label.text = "Name";
    label.style = FormStyle;
    label.frame = {true, true, true, true, 1};
    engine::TextObject value = label;
    value.box = QRectF(30, 0, 60, 5);
    value.field = engine::FieldRef{"dsPartA_Gen", "pi_Name"};
    engine::TextObject below = label;
    below.box = QRectF(0, 5, 90, 5);
    below.text = "Town/City/District";
    const engine::LineObject rule{QPointF(30, 0), QPointF(30, 10), 1};
    engine::TextObject beside = label;
    beside.box = QRectF(95, 0, 20, 5);
    beside.text = "Govt.";
    beside.frame = {};
    const std::vector<engine::LayoutObject> objects = {label, value, below, rule, beside};

    engine::BandCache cache;
    const engine::RenderedBand band = engine::RenderBand(
        objects, 10, [](const engine::FieldRef&) { return std::optional<std::string>(Name.repeated(2).toStdString()); },
        cache);
    const auto& grownLabel = std::get<PreparedText>(band.items[0]);
    const auto& grownValue = std::get<PreparedText>(band.items[1]);
    const auto& next = std::get<PreparedText>(band.items[2]);
    const auto& grownRule = std::get<engine::PreparedLine>(band.items[3]);
    const auto& unframed = std::get<PreparedText>(band.items[4]);

    EXPECT_EQ(grownValue.setting.font->pixelSize, engine::SmallestPixelSize);
    EXPECT_GT(grownValue.box.height(), 5);
    EXPECT_DOUBLE_EQ(grownLabel.box.bottom(), grownValue.box.bottom());
    EXPECT_DOUBLE_EQ(next.box.top(), grownValue.box.bottom());
    EXPECT_DOUBLE_EQ(next.box.height(), 5);
    EXPECT_DOUBLE_EQ(grownRule.to.y(), next.box.bottom());
    EXPECT_DOUBLE_EQ(band.height, next.box.bottom());
    EXPECT_EQ(unframed.box, beside.box);
}

} // namespace
} // namespace pelmora::test

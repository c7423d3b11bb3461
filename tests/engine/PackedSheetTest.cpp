// A sheet that waits to be handed on is kept packed: unpacked, it must be
// the sheet it was, item for item and bit for bit.

#include "engine/PackedSheet.h"

#include <QImage>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace pelmora::engine {
namespace {

// Doubles compared bit for bit: -0 is not 0, and a NaN is itself.
bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool Same(QPointF a, QPointF b) { return Same(a.x(), b.x()) && Same(a.y(), b.y()); }
bool Same(const QRectF& a, const QRectF& b)
{
    return Same(a.x(), b.x()) && Same(a.y(), b.y()) && Same(a.width(), b.width()) && Same(a.height(), b.height());
}

bool Same(const PreparedText& a, const PreparedText& b)
{
    if (!Same(a.box, b.box) || a.text != b.text || a.look != b.look || a.setting.font != b.setting.font
        || a.setting.shaped != b.setting.shaped || a.setting.lines.size() != b.setting.lines.size())
        return false;
    for (std::size_t i = 0; i < a.setting.lines.size(); ++i) {
        const TextLine &x = a.setting.lines[i], &y = b.setting.lines[i];
        if (x.from != y.from || x.length != y.length || !Same(x.origin, y.origin) || !Same(x.width, y.width)
            || !Same(x.spaceStretch, y.spaceStretch))
            return false;
    }
    const Sides &s = a.ruledElsewhere, &t = b.ruledElsewhere;
    return s.left == t.left && s.top == t.top && s.right == t.right && s.bottom == t.bottom;
}
bool Same(const PreparedLine& a, const PreparedLine& b)
{
    return Same(a.from, b.from) && Same(a.to, b.to) && Same(a.width, b.width);
}
bool Same(const PreparedRect& a, const PreparedRect& b) { return Same(a.box, b.box) && Same(a.width, b.width); }
bool Same(const PreparedCheck& a, const PreparedCheck& b)
{
    return Same(a.box, b.box) && a.checked == b.checked && Same(a.width, b.width);
}
bool Same(const PreparedPicture& a, const PreparedPicture& b) { return Same(a.box, b.box) && a.image == b.image; }

bool Same(const PreparedItem& a, const PreparedItem& b)
{
    return a.index() == b.index() && std::visit(
                                         [&](const auto& x) {
                                             return Same(x, std::get<std::decay_t<decltype(x)>>(b));
                                         },
                                         a);
}

PreparedText Text(QString text, std::vector<TextLine> lines, bool shaped = false, Sides sides = {})
{
    static const SetFont font{11.5, nullptr, nullptr};
    TextLook look;
    look.wrap = true;
    look.frame = Frame{true, false, true, false, 0.5};
    PreparedText t;
    t.box = QRectF(10.25, 20.0 / 3, 80.125, 6.35);
    t.text = std::move(text);
    t.look = KeptLook(look);
    t.setting.font = &font;
    t.setting.lines = std::move(lines);
    t.setting.shaped = shaped;
    t.ruledElsewhere = sides;
    return t;
}

QImage Picture()
{
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setPixel(3, 2, qRgb(200, 10, 10));
    return image;
}

TEST(PackedSheet, UnpacksEveryItemAsItWas)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        Sheet sheet;
    } cases[] = {
        {"empty", Sheet{{210, 297}, {}}},
        {"texts",
         Sheet{{297, 210},
               {Text(QStringLiteral("SARASWAT CO-OP BANK Hill Road Branch"),
                     {{0, 19, {1.5, 12.25}, 120.75, 0.0}, {20, 16, {1.5, 26.5}, 98.0, 2.125}}),
                Text(QString(), {}, true, Sides{true, false, false, true}),
                Text(QStringLiteral("\u0939\u093f\u0902\u0926\u0940 \u20b9 \U0001F600"), {{0, 11, {-0.0, 1e-300}, 33.3, 0}},
                     true, Sides{false, true, true, false})}}},
        {"rules and boxes",
         Sheet{{210, 297},
               {PreparedLine{{10, 20}, {200.5, 20}, 0.25}, PreparedRect{QRectF(5, 5, 200, 287), 1.5},
                PreparedCheck{QRectF(100, 100, 4, 4), true, 0.75}, PreparedCheck{QRectF(110, 100, 4, 4), false, 1},
                PreparedLine{{nan, 1}, {2, -3.5}, 0}}}},
        {"mixed, with pictures",
         Sheet{{210, 297},
               {PreparedPicture{QRectF(10, 10, 30, 20), Picture()}, Text(QStringLiteral("Nil"), {{0, 3, {0, 9}, 14, 0}}),
                PreparedRect{QRectF(0, 0, 1, 1), 2}, PreparedPicture{QRectF(50, 10, 7, 5), QImage()},
                PreparedPicture{QRectF(60, 10, 7, 5), Picture().mirrored()}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Sheet unpacked = PackedSheet(c.sheet).Unpack();
        EXPECT_EQ(unpacked.paper, c.sheet.paper);
        ASSERT_EQ(unpacked.items.size(), c.sheet.items.size());
        for (std::size_t i = 0; i < unpacked.items.size(); ++i)
            EXPECT_TRUE(Same(unpacked.items[i], c.sheet.items[i])) << "item " << i;
    }
}

} // namespace
} // namespace pelmora::engine

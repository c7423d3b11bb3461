// The one font map: a typeface that no Linux has is asked for by the face
// that draws it here, in the fonts of the reports and in the skin.

#include "engine/FontMap.h"

#include <gtest/gtest.h>

namespace pelmora::engine {
namespace {

TEST(FontMap, ATypefaceIsAskedForByTheFaceThatDrawsIt)
{
    const struct {
        const char* named;
        const char* asked;
    } cases[] = {
        {"Book Antiqua", "P052"},
        {"Verdana", "DejaVu Sans"},
        {"Lucida Sans Unicode", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"}, // a face that is there
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.family = QString::fromLatin1(c.named);
        EXPECT_EQ(FontOf(style).families().value(0), QString::fromLatin1(c.asked)) << c.named;
        EXPECT_EQ(WithDrawingFaces(QStringLiteral("QLabel { font-family:  \"%1\"; }").arg(style.family)),
                  QStringLiteral("QLabel { font-family: \"%1\"; }").arg(QString::fromLatin1(c.asked)))
            << c.named;
    }
    // Each font-family of a style sheet; the rest stays as it was.
    EXPECT_EQ(WithDrawingFaces(QStringLiteral("A { font-family: \"Verdana\"; color: red; }\nB { font-family: "
                                              "\"Book Antiqua\"; }")),
              QStringLiteral("A { font-family: \"DejaVu Sans\"; color: red; }\nB { font-family: \"P052\"; }"));
}

} // namespace
} // namespace pelmora::engine

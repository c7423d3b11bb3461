// Names and addresses written in the scripts of India print their letters,
// not empty boxes: every character of them is drawn from a face that has it
// (no run of boxes, no missing glyph, .notdef), and the picture of the sheet
// has ink where each of them stands.

#include "engine/FontMap.h"
#include "engine/ReportFiles.h"
#include "engine/Units.h"
#include "tests/support/IndianScripts.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QTextLayout>

namespace pelmora::test {
namespace {

// The glyphs a text is drawn with in a font: one list per face used.
std::vector<QGlyphRun> GlyphsOf(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return {runs.begin(), runs.end()};
}

// The dark pixels of a picture inside a box (millimetres), kept clear of
// the rules at its edges.
int InkIn(const QImage& picture, const QRectF& box, int dpi)
{
    const double dotsPerMm = dpi / engine::MmPerInch;
    const QRect inside = QRectF(box.left() * dotsPerMm, box.top() * dotsPerMm, box.width() * dotsPerMm,
                                box.height() * dotsPerMm)
                             .toAlignedRect()
                             .adjusted(3, 3, -3, -3);
    int ink = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ink += qGray(picture.pixel(x, y)) < 128;
    return ink;
}

TEST(IndianScripts, NamesAndAddressesPrintTheirLettersNotEmptyBoxes)
{
    constexpr int dpi = 150;
    const PrintedReturn printed = PrintReturnText(ReturnInIndianScripts());
    ASSERT_FALSE(printed.report.sheets.empty());
    const engine::Sheet& first = printed.report.sheets.front();
    const QImage picture = engine::SheetImage(first, dpi);
    for (const ScriptedField& field : IndianScriptFields()) {
        SCOPED_TRACE(field.script);
        EXPECT_EQ(printed.data.Read("PART-A-GEN", field.key), field.text);
        const engine::PreparedText* value = FindText(first, field.text);
        ASSERT_TRUE(value);
        const std::vector<QGlyphRun> runs = GlyphsOf(value->text, engine::FontOf(value->look->style));
        ASSERT_FALSE(runs.empty());
        for (const QGlyphRun& run : runs) {
            // Without a face for the script, Qt draws boxes from a face of
            // its own, which has no character map.
            EXPECT_FALSE(run.rawFont().fontTable("cmap").isEmpty()) << "drawn as boxes";
            for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << "a missing glyph";
        }
        EXPECT_GT(InkIn(picture, value->box, dpi), 40);
    }
}

} // namespace
} // namespace pelmora::test

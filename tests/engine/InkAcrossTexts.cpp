#include "tests/engine/InkAcrossTexts.h"

#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace pelmora::test {

namespace {

// Ink that shares less than this with a glyph's, across or down, only
// touches it: a rule at the edge of a glyph's outline box.
constexpr double TouchMm = 0.05;
// How far inside a text's box a rule crosses it: rules along the box's
// edges reach into it by half their width.
constexpr double EdgeMm = 0.3;
// Ink is sorted into rows of the sheet this high, so that each glyph is
// held against the ink of its rows alone.
constexpr double RowMm = 10;

// Something a sheet draws besides its texts' glyphs, and what drew it.
struct Ink {
    QRectF box; // millimetres
    std::string what;
    const engine::PreparedText* frameOf = nullptr; // of a text's frame, the text
};

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// A rule drawn with a square cap, as the painter draws it.
QRectF RuleInk(QPointF from, QPointF to, double widthPx)
{
    const double half = widthPx / engine::PxPerMm / 2;
    return QRectF(from, to).normalized().adjusted(-half, -half, half, half);
}

std::vector<Ink> InkOf(const engine::Sheet& sheet)
{
    std::vector<Ink> ink;
    for (const engine::PreparedItem& item : sheet.items) {
        if (const auto* t = std::get_if<engine::PreparedText>(&item)) {
            for (const engine::PreparedLine& l : engine::FrameLines(*t))
                ink.push_back({RuleInk(l.from, l.to, l.width), "the frame of " + Quoted(t->text), t});
        } else if (const auto* l = std::get_if<engine::PreparedLine>(&item)) {
            ink.push_back({RuleInk(l->from, l->to, l->width), "a rule"});
        } else if (const auto* r = std::get_if<engine::PreparedRect>(&item)) {
            const QRectF& b = r->box;
            for (const auto& [from, to] : {std::pair{b.topLeft(), b.topRight()}, {b.bottomLeft(), b.bottomRight()},
                                          {b.topLeft(), b.bottomLeft()}, {b.topRight(), b.bottomRight()}})
                ink.push_back({RuleInk(from, to, r->width), "a rectangle"});
        } else if (const auto* c = std::get_if<engine::PreparedCheck>(&item)) {
            const double half = c->width / engine::PxPerMm / 2;
            ink.push_back({c->box.adjusted(-half, -half, half, half), "a check box"});
        } else if (const auto* p = std::get_if<engine::PreparedPicture>(&item)) {
            ink.push_back({p->box, "a picture"});
        }
    }
    return ink;
}

// The outline box of a glyph of a font, in the font's pixels from the
// glyph's origin on the baseline; asked of the font once.
QRectF OutlineBox(const QRawFont& font, quint32 glyph)
{
    static std::map<std::pair<QString, std::pair<qreal, quint32>>, QRectF> known;
    const auto key = std::pair{font.familyName() + font.styleName(), std::pair{font.pixelSize(), glyph}};
    const auto it = known.find(key);
    return it != known.end() ? it->second : known.emplace(key, font.pathForGlyph(glyph).boundingRect()).first->second;
}

// The outline boxes of a line's glyphs, in pixels from the top left corner
// of the text's box (turned upright), as the painter draws the line.
void LineInk(const engine::PreparedText& t, const engine::TextLine& line, std::vector<QRectF>& out)
{
    auto add = [&](const QGlyphRun& run, const QTransform& place) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            if (const QRectF box = OutlineBox(run.rawFont(), glyphs[i]); !box.isEmpty())
                out.push_back(place.mapRect(box.translated(positions[i])));
    };
    if (!t.setting.shaped && t.look->href.isEmpty())
        return add(engine::GlyphsOf(t, line), QTransform::fromTranslate(line.origin.x(), line.origin.y()));
    // A line the font alone cannot draw, or a link: shaped at the style's
    // size and scaled to the size the text is set at.
    QTextLayout layout(t.text.mid(line.from, line.length), engine::ShapingFontOf(t));
    layout.beginLayout();
    QTextLine shaped = layout.createLine();
    shaped.setLineWidth(1e6);
    layout.endLayout();
    const double scale = t.setting.font->pixelSize / t.look->style.pixelSize;
    QTransform place;
    place.translate(line.origin.x(), line.origin.y());
    place.scale(scale, scale);
    place.translate(0, -shaped.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) add(run, place);
}

// The outline boxes of a text's glyphs, in millimetres on its sheet.
std::vector<QRectF> GlyphInk(const engine::PreparedText& t)
{
    std::vector<QRectF> inBox;
    for (const engine::TextLine& line : t.setting.lines)
        if (line.length > 0) LineInk(t, line, inBox);
    QTransform onSheet;
    onSheet.scale(1 / engine::PxPerMm, 1 / engine::PxPerMm);
    const QRectF box = engine::ToPx(t.box);
    onSheet.translate(box.left(), box.top());
    if (t.look->rotation == 90) {
        // Runs upwards: the box's foot is the left edge of its lines.
        onSheet.translate(0, box.height());
        onSheet.rotate(-90);
    }
    for (QRectF& glyph : inBox) glyph = onSheet.mapRect(glyph);
    return inBox;
}

// Where a text stands: the outline boxes of its glyphs, and the inside of
// the box it is set in, short of the rules along its edges (its own frame,
// a neighbour's, a rectangle around it).
std::vector<QRectF> PlacesOf(const engine::PreparedText& t)
{
    if (t.text.trimmed().isEmpty()) return {};
    std::vector<QRectF> places = GlyphInk(t);
    places.push_back(t.box.adjusted(EdgeMm, EdgeMm, -EdgeMm, -EdgeMm));
    return places;
}

int RowOf(double y) { return int(std::floor(y / RowMm)); }

} // namespace

std::vector<std::string> InkAcrossTexts(const engine::PreparedReport& report)
{
    engine::InstallFontSubstitutions();
    std::vector<std::string> found;
    for (std::size_t s = 0; s < report.sheets.size(); ++s) {
        const std::vector<Ink> ink = InkOf(report.sheets[s]);
        std::map<int, std::vector<const Ink*>> rows;
        for (const Ink& i : ink)
            for (int row = RowOf(i.box.top()); row <= RowOf(i.box.bottom()); ++row) rows[row].push_back(&i);
        std::set<std::pair<const engine::PreparedText*, const Ink*>> said;
        for (const engine::PreparedItem& item : report.sheets[s].items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (!t) continue;
            for (const QRectF& place : PlacesOf(*t))
                for (int row = RowOf(place.top()); row <= RowOf(place.bottom()); ++row)
                    for (const Ink* i : rows[row]) {
                        const QRectF shared = place.intersected(i->box);
                        if (shared.width() <= TouchMm || shared.height() <= TouchMm || !said.insert({t, i}).second
                            || found.size() == 20)
                            continue;
                        found.push_back("sheet " + std::to_string(s + 1) + ": "
                                        + (i->frameOf == t ? std::string("its own frame") : i->what) + " across "
                                        + Quoted(t->text));
                    }
        }
    }
    return found;
}

} // namespace pelmora::test

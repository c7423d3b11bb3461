#include "engine/SheetPainter.h"

#include "engine/FontMap.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"

#include <QPainter>
#include <QTextLayout>

namespace pelmora::engine {

namespace {

// The painter's pen, set only where an item needs another than the one it
// holds: a rule or a frame takes a black pen of its width with square caps,
// a check box's tick one with round caps, and a text any pen of its colour
// (its glyphs take the colour alone). A PDF then gets a pen where the pen
// changes, not one for each item.
class Pens {
public:
    explicit Pens(QPainter& painter) : painter_(painter) {}
    void ForRule(double widthPx) { ForLine(Shape::Rule, widthPx); }
    void ForTick(double widthPx) { ForLine(Shape::Tick, widthPx); }
    void ForText(const QColor& color);

private:
    enum class Shape { None, Rule, Tick, Text };
    void ForLine(Shape shape, double widthPx);

    QPainter& painter_;
    Shape shape_ = Shape::None; // of the pen set last, None before the first
    double width_ = 0;
    QColor color_;
};

void Pens::ForLine(Shape shape, double widthPx)
{
    if (shape_ == shape && width_ == widthPx) return;
    QPen pen(Qt::black, widthPx);
    pen.setCapStyle(shape == Shape::Tick ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(shape == Shape::Tick ? Qt::RoundJoin : Qt::MiterJoin);
    painter_.setPen(pen);
    shape_ = shape, width_ = widthPx, color_ = Qt::black;
}

void Pens::ForText(const QColor& color)
{
    if (shape_ != Shape::None && color_ == color) return;
    painter_.setPen(color);
    shape_ = Shape::Text, color_ = color;
}

void DrawFrame(QPainter& p, Pens& pens, const PreparedText& t)
{
    for (const PreparedLine& line : FrameLines(t)) {
        pens.ForRule(line.width);
        p.drawLine(line.from * PxPerMm, line.to * PxPerMm);
    }
}

// A line that the font alone cannot draw, or a link, through the
// platform's shaper at the style's size, scaled to the size the text is set
// at, its baseline starting at origin. A PDF gets a real link: Qt writes
// link annotations for the anchors of a text layout drawn into a PDF.
void DrawShapedLine(QPainter& p, const PreparedText& t, const TextLine& line, QPointF origin)
{
    const TextLook& look = *t.look;
    QTextLayout layout(t.text.mid(line.from, line.length), ShapingFontOf(t));
    if (!look.href.isEmpty()) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(look.href);
        layout.setFormats({QTextLayout::FormatRange{0, int(line.length), link}});
    }
    layout.beginLayout();
    QTextLine shaped = layout.createLine();
    shaped.setLineWidth(1e6);
    layout.endLayout();
    const double scale = t.setting.font->pixelSize / look.style.pixelSize;
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    layout.draw(&p, QPointF(0, -shaped.ascent()));
    p.restore();
}

// The lines of a text as they were set when the report was prepared, each
// drawn where it stands on the sheet: only a text that runs upwards turns
// the painter, and turns it back.
void DrawText(QPainter& p, Pens& pens, const PreparedText& t)
{
    DrawFrame(p, pens, t);
    if (t.setting.lines.empty()) return;
    const QRectF box = ToPx(t.box);
    const TextLook& look = *t.look;
    pens.ForText(look.style.color);
    const bool upwards = look.rotation == 90;
    const QTransform upright = p.transform();
    // Runs upwards: the box's foot becomes the left edge of the line.
    if (upwards) p.setTransform(QTransform(0, -1, 1, 0, box.left(), box.bottom()) * upright);
    const QPointF corner = upwards ? QPointF() : box.topLeft();
    for (const TextLine& line : t.setting.lines) {
        if (line.length == 0) continue;
        if (t.setting.shaped || !look.href.isEmpty()) DrawShapedLine(p, t, line, corner + line.origin);
        else p.drawGlyphRun(corner + line.origin, GlyphsOf(t, line));
    }
    if (upwards) p.setTransform(upright);
}

void DrawCheck(QPainter& p, Pens& pens, const PreparedCheck& c)
{
    const QRectF box = ToPx(c.box);
    pens.ForRule(c.width);
    p.drawRect(box);
    if (!c.checked) return;
    const std::array<QPointF, 3> points = TickPoints(box);
    pens.ForTick(TickPenWidthPx(box));
    p.drawPolyline(points.data(), int(points.size()));
}

} // namespace

QVarLengthArray<PreparedLine, 4> FrameLines(const PreparedText& text)
{
    const QRectF& b = text.box;
    const double width = text.look->frame.width;
    QVarLengthArray<PreparedLine, 4> lines;
    const Frame& f = text.look->frame;
    const Sides& elsewhere = text.ruledElsewhere;
    if (f.left && !elsewhere.left) lines.push_back({b.topLeft(), b.bottomLeft(), width});
    if (f.top && !elsewhere.top) lines.push_back({b.topLeft(), b.topRight(), width});
    if (f.right && !elsewhere.right) lines.push_back({b.topRight(), b.bottomRight(), width});
    if (f.bottom && !elsewhere.bottom) lines.push_back({b.bottomLeft(), b.bottomRight(), width});
    return lines;
}

std::array<QPointF, 3> TickPoints(const QRectF& box)
{
    auto at = [&](double x, double y) { return QPointF(box.left() + x * box.width(), box.top() + y * box.height()); };
    return {at(0.2, 0.52), at(0.42, 0.76), at(0.82, 0.22)};
}

double TickPenWidthPx(const QRectF& boxPx) { return std::max(1.5, boxPx.width() * 0.14); }

QFont ShapingFontOf(const PreparedText& text)
{
    return text.setting.shaped ? FontOf(text.look->style) : FaceOf(text.look->style);
}

void PaintSheet(QPainter& painter, const Sheet& sheet, double deviceDotsPerMm)
{
    InstallFontSubstitutions();
    painter.save();
    const double scale = deviceDotsPerMm / PxPerMm;
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush); // rectangles, boxes and ticks are outlines
    Pens pens(painter);
    for (const PreparedItem& item : sheet.items) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, PreparedText>) {
                    DrawText(painter, pens, o);
                } else if constexpr (std::is_same_v<T, PreparedLine>) {
                    pens.ForRule(o.width);
                    painter.drawLine(o.from * PxPerMm, o.to * PxPerMm);
                } else if constexpr (std::is_same_v<T, PreparedRect>) {
                    pens.ForRule(o.width);
                    painter.drawRect(ToPx(o.box));
                } else if constexpr (std::is_same_v<T, PreparedCheck>) {
                    DrawCheck(painter, pens, o);
                } else if constexpr (std::is_same_v<T, PreparedPicture>) {
                    painter.drawImage(ToPx(o.box), o.image);
                }
            },
            item);
    }
    painter.restore();
}

} // namespace pelmora::engine

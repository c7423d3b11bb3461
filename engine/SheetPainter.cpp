#include "engine/SheetPainter.h"

#include "engine/FontMap.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace pelmora::engine {

namespace {

QPen LinePen(double widthPx)
{
    QPen pen(Qt::black, widthPx);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void DrawFrame(QPainter& p, const PreparedText& t)
{
    for (const PreparedLine& line : FrameLines(t)) {
        p.setPen(LinePen(line.width));
        p.drawLine(line.from * PxPerMm, line.to * PxPerMm);
    }
}

// A line that the font alone cannot draw, or a link, through the
// platform's shaper at the style's size, scaled to the size the text is set
// at. A PDF gets a real link: Qt writes link annotations for the anchors of
// a text layout drawn into a PDF.
void DrawShapedLine(QPainter& p, const PreparedText& t, const TextLine& line)
{
    const TextLook& look = *t.look;
    QTextLayout layout(t.text.mid(line.from, line.length), FontOf(look.style));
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
    p.translate(line.origin);
    p.scale(scale, scale);
    layout.draw(&p, QPointF(0, -shaped.ascent()));
    p.restore();
}

// The lines of a text as they were set when the report was prepared.
void DrawText(QPainter& p, const PreparedText& t)
{
    DrawFrame(p, t);
    if (t.setting.lines.empty()) return;
    const QRectF box = ToPx(t.box);
    const TextLook& look = *t.look;
    // A text changes the painter's transformation and pen alone: those are
    // kept and put back, not the painter's whole state.
    const QTransform transform = p.transform();
    const QPen pen = p.pen();
    p.setPen(look.style.color);
    p.translate(box.left(), box.top());
    if (look.rotation == 90) {
        // Runs upwards: the box's foot becomes the left edge of the line.
        p.translate(0, box.height());
        p.rotate(-90);
    }
    for (const TextLine& line : t.setting.lines) {
        if (line.length == 0) continue;
        if (t.setting.shaped || !look.href.isEmpty()) DrawShapedLine(p, t, line);
        else p.drawGlyphRun(line.origin, GlyphsOf(t, line));
    }
    p.setTransform(transform);
    p.setPen(pen);
}

void DrawCheck(QPainter& p, const PreparedCheck& c)
{
    const QRectF box = ToPx(c.box);
    p.setPen(LinePen(c.width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (!c.checked) return;
    const std::array<QPointF, 3> points = TickPoints(box);
    QPainterPath tick;
    tick.moveTo(points[0]);
    tick.lineTo(points[1]);
    tick.lineTo(points[2]);
    QPen pen(Qt::black, TickPenWidthPx(box));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(tick);
}

} // namespace

std::vector<PreparedLine> FrameLines(const PreparedText& text)
{
    const QRectF& b = text.box;
    const double width = text.look->frame.width;
    std::vector<PreparedLine> lines;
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

void PaintSheet(QPainter& painter, const Sheet& sheet, double deviceDotsPerMm)
{
    InstallFontSubstitutions();
    painter.save();
    const double scale = deviceDotsPerMm / PxPerMm;
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const PreparedItem& item : sheet.items) {
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, PreparedText>) {
                    DrawText(painter, o);
                } else if constexpr (std::is_same_v<T, PreparedLine>) {
                    painter.setPen(LinePen(o.width));
                    painter.drawLine(o.from * PxPerMm, o.to * PxPerMm);
                } else if constexpr (std::is_same_v<T, PreparedRect>) {
                    painter.setPen(LinePen(o.width));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(ToPx(o.box));
                } else if constexpr (std::is_same_v<T, PreparedCheck>) {
                    DrawCheck(painter, o);
                } else if constexpr (std::is_same_v<T, PreparedPicture>) {
                    painter.drawImage(ToPx(o.box), o.image);
                }
            },
            item);
    }
    painter.restore();
}

} // namespace pelmora::engine

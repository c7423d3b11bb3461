#include "engine/SheetPainter.h"

#include "engine/FontMap.h"
#include "engine/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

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

// A PDF gets a real link: Qt writes link annotations for the anchors of a
// text document drawn into a PDF.
void DrawPdfLink(QPainter& p, const QRectF& area, const PreparedText& t)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(FontOf(t.style));
    doc.setDefaultStyleSheet(QStringLiteral("a { color: %1; text-decoration: %2; }")
                                 .arg(t.style.color.name(), t.style.underline ? QStringLiteral("underline")
                                                                              : QStringLiteral("none")));
    QTextOption option(Qt::Alignment(TextFlags(t.hAlign, VAlign::Top, false) & Qt::AlignHorizontal_Mask));
    option.setWrapMode(t.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    doc.setDefaultTextOption(option);
    doc.setTextWidth(area.width());
    doc.setHtml(QStringLiteral("<a href=\"%1\">%2</a>").arg(t.href.toHtmlEscaped(), t.text.toHtmlEscaped()));
    double top = area.top();
    if (t.vAlign == VAlign::Center) top += (area.height() - doc.size().height()) / 2;
    else if (t.vAlign == VAlign::Bottom) top += area.height() - doc.size().height();
    p.save();
    p.translate(area.left(), top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, t.style.color);
    doc.documentLayout()->draw(&p, context);
    p.restore();
}

void DrawText(QPainter& p, const PreparedText& t)
{
    const QRectF box = ToPx(t.box);
    DrawFrame(p, t);
    if (t.text.isEmpty()) return;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(FontOf(t.style));
    p.setPen(t.style.color);
    QRectF area = TextArea(box, t.frame);
    if (t.rotation == 90) {
        // Runs upwards: the box's foot becomes the left edge of the line.
        p.translate(box.left(), box.bottom());
        p.rotate(-90);
        area = TextArea(QRectF(0, 0, box.height(), box.width()), TurnedUpwards(t.frame));
    }
    const bool pdf = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Pdf;
    if (!t.href.isEmpty() && pdf && t.rotation == 0)
        DrawPdfLink(p, area, t);
    else
        p.drawText(area, TextFlags(t.hAlign, t.vAlign, t.wrap) | Qt::TextDontClip, t.text);
    p.restore();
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
    const double width = text.frame.width;
    std::vector<PreparedLine> lines;
    const Frame& f = text.frame;
    const Frame& elsewhere = text.ruledElsewhere;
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

#include "engine/TextBox.h"

#include "engine/FontMap.h"

#include <QFontMetricsF>

namespace pelmora::engine {

int TextFlags(HAlign h, VAlign v, bool wrap)
{
    int flags = 0;
    switch (h) {
    case HAlign::Left: flags |= Qt::AlignLeft; break;
    case HAlign::Center: flags |= Qt::AlignHCenter; break;
    case HAlign::Right: flags |= Qt::AlignRight; break;
    case HAlign::Justify: flags |= Qt::AlignJustify; break;
    }
    switch (v) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Center: flags |= Qt::AlignVCenter; break;
    case VAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (wrap) flags |= Qt::TextWordWrap;
    return flags;
}

TextGaps GapsOf(const Frame& frame)
{
    return {frame.left ? FramedGapX : TextGapX, frame.top ? FramedGapY : TextGapY,
            frame.right ? FramedGapX : TextGapX, frame.bottom ? FramedGapY : TextGapY};
}

Frame TurnedUpwards(const Frame& frame)
{
    Frame turned = frame;
    turned.left = frame.bottom;
    turned.top = frame.left;
    turned.right = frame.top;
    turned.bottom = frame.right;
    return turned;
}

double WrappedHeightMm(const QString& text, const TextStyle& style, double widthMm, const Frame& frame)
{
    InstallFontSubstitutions();
    const QFontMetricsF metrics(FontOf(style));
    const TextGaps g = GapsOf(frame);
    const double width = std::max(1.0, widthMm * PxPerMm - g.left - g.right);
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    return (needed.height() + g.top + g.bottom) / PxPerMm;
}

} // namespace pelmora::engine

#pragma once

#include "engine/LayoutModel.h"

#include <QRectF>

// How a text sits in its box; shared by the measuring during preparation and
// the drawing, so that both agree.

namespace pelmora::engine {

constexpr double PxPerMm = 96.0 / 25.4;

// The gap between a box's edge and its text, in pixels.
constexpr double TextGapX = 2;
constexpr double TextGapY = 1;

inline QRectF ToPx(const QRectF& mm)
{
    return QRectF(mm.x() * PxPerMm, mm.y() * PxPerMm, mm.width() * PxPerMm, mm.height() * PxPerMm);
}

// The area of a box (in pixels) that its text may fill.
inline QRectF TextArea(const QRectF& boxPx) { return boxPx.adjusted(TextGapX, TextGapY, -TextGapX, -TextGapY); }

int TextFlags(HAlign h, VAlign v, bool wrap);

// The height in millimetres that a word-wrapped text needs in a box of the
// given width.
double WrappedHeightMm(const QString& text, const TextStyle& style, double widthMm);

} // namespace pelmora::engine

#pragma once

#include "engine/LayoutModel.h"
#include "engine/Units.h"

#include <QRectF>

// How a text sits in its box: the margins its lines keep from the box's
// edges, shared by the setting of texts and the exports.

namespace pelmora::engine {

// The gap between a box's edge and its text, in pixels; a framed side
// keeps a wider margin, so that no text touches its rule.
constexpr double TextGapX = 2;
constexpr double TextGapY = 1;
constexpr double FramedGapX = 4;
constexpr double FramedGapY = 1;

// The gaps of each side of a box, in pixels.
struct TextGaps {
    double left, top, right, bottom;
};
TextGaps GapsOf(const Frame& frame);

// The area of a box (in pixels) that its text may fill.
inline QRectF TextArea(const QRectF& boxPx, const Frame& frame)
{
    const TextGaps g = GapsOf(frame);
    return boxPx.adjusted(g.left, g.top, -g.right, -g.bottom);
}

// A box in millimetres less the margin its framed sides keep beyond the
// plain gap: where a writer that pads every text by the plain gap puts it.
inline QRectF InsideFramedSidesMm(const QRectF& boxMm, const Frame& frame)
{
    const TextGaps g = GapsOf(frame);
    return boxMm.adjusted((g.left - TextGapX) / PxPerMm, (g.top - TextGapY) / PxPerMm,
                          -(g.right - TextGapX) / PxPerMm, -(g.bottom - TextGapY) / PxPerMm);
}

// The frame of a text turned to run upwards, its sides named as the turned
// text sees them: the box's foot becomes its left.
Frame TurnedUpwards(const Frame& frame);

} // namespace pelmora::engine

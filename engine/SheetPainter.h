#pragma once

#include "engine/PreparedReport.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QVarLengthArray>

#include <array>
#include <vector>

class QPainter;

namespace pelmora::engine {

// Draws one prepared sheet, its top left corner at the painter's origin, at
// deviceDotsPerMm device pixels per millimetre (times any scale the painter
// already has). Screen, printer, PDF and images all draw through here.
void PaintSheet(QPainter& painter, const Sheet& sheet, double deviceDotsPerMm);

// What the painter draws for items that are more than their box, for the
// exports that draw them in a language of their own: the lines of a text's
// frame, and the tick of a ticked check box (three points in the box's own
// units, with its pen width in pixels for a box measured in pixels).
QVarLengthArray<PreparedLine, 4> FrameLines(const PreparedText& text);
std::array<QPointF, 3> TickPoints(const QRectF& box);
double TickPenWidthPx(const QRectF& boxPx);

// The font in which the painter lays out, through the platform's shaper, a
// line of a text that the font alone cannot draw (with the faces of the
// Indian scripts), or of a link (in its face alone where that draws it
// whole), at the style's size.
QFont ShapingFontOf(const PreparedText& text);

} // namespace pelmora::engine

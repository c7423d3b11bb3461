#pragma once

#include "engine/PreparedReport.h"

#include <QPointF>
#include <QRectF>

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
std::vector<PreparedLine> FrameLines(const PreparedText& text);
std::array<QPointF, 3> TickPoints(const QRectF& box);
double TickPenWidthPx(const QRectF& boxPx);

} // namespace pelmora::engine

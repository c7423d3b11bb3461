#pragma once

#include "engine/PreparedReport.h"

class QPainter;

namespace pelmora::engine {

// Draws one prepared sheet, its top left corner at the painter's origin, at
// deviceDotsPerMm device pixels per millimetre (times any scale the painter
// already has). Screen, printer, PDF and images all draw through here.
void PaintSheet(QPainter& painter, const Sheet& sheet, double deviceDotsPerMm);

} // namespace pelmora::engine

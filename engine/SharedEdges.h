#pragma once

#include "engine/PreparedReport.h"

// Where two boxes of a sheet meet, their rules fall on one line: a value box
// against its section's border, neighbouring cells of a table. Each such
// edge is drawn once, by the widest rule that covers it.

namespace pelmora::engine {

// Drops the lines, and marks the sides of text frames as ruled elsewhere,
// that another rule of the sheet covers: on the same line (within a quarter millimetre) over at
// least the same length, drawn at least as wide. Of two equal rules the
// first one drawn stays. Rectangles and check boxes stay whole.
void DrawSharedEdgesOnce(Sheet& sheet);

} // namespace pelmora::engine

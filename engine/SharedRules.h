#pragma once

#include "engine/PreparedReport.h"

// Where two boxes of a sheet meet, their rules fall on one line: a value box
// against its section's border, neighbouring cells of a table. Such rules
// are merged into one, so that each edge is drawn once, by the widest rule
// that covers it.

namespace pelmora::engine {

// Merges the rules of a sheet that another rule covers (on the same line,
// within a quarter of a millimetre, over at least the same length, at least
// as wide): a covered line is dropped, and a covered side of a text's frame
// is marked as ruled elsewhere. Of two equal rules the first one drawn
// stays. Rectangles and check boxes stay whole.
void MergeSharedRules(Sheet& sheet);

} // namespace pelmora::engine

#pragma once

#include "extraction/KeyTable.h"

#include <span>
#include <string_view>

// Schedules printed as a grid of cells (house-property slots, set-off grids,
// carried-forward losses, date ranges of capital gains) name their keys by
// row and column: a prefix, the row's label and the column's character
// ("cyla_3d", "hp_2a", "cg_D1c").

namespace pelmora {

// One column of a grid: the character appended to the key, the element read
// below the row's element, and the rule that makes the value.
struct GridColumn {
    char column;
    const char* element;
    Rule rule = amount;
};

using GridColumns = std::span<const GridColumn>;

// Writes one row of a grid in column order: key = rowKey followed by the
// column's character, read at rowPath/element below node (rowPath may be
// empty). The columns whose characters are in nilColumns are written "Nil"
// whatever the return holds.
void WriteGridRow(Extraction& x, std::string_view section, XmlNode node, std::string_view rowKey,
                  std::string_view rowPath, GridColumns columns, std::string_view nilColumns = "");

} // namespace pelmora

#pragma once

// The shorthands of the layout format: a run of printed form lines, a grid
// of boxes, a list table. Each one expands into the plain objects and bands
// that a layout could also write out one by one.

#include "engine/LayoutElement.h"

#include <vector>

namespace pelmora::engine::reading {

void ReadItems(const Element& e, const Context& context, std::vector<LayoutObject>& out);
void ReadGrid(const Element& e, const Context& context, std::vector<LayoutObject>& out);
DataBand ReadTable(const Element& e, const Context& context);

} // namespace pelmora::engine::reading

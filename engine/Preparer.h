#pragma once

#include "engine/DataSets.h"
#include "engine/Expressions.h"
#include "engine/Hooks.h"
#include "engine/LayoutModel.h"
#include "engine/PreparedReport.h"

#include <functional>
#include <optional>

namespace pelmora::engine {

// Takes the sheets of a report one by one, in order, each finished.
using SheetSink = std::function<void(Sheet&& sheet)>;

// Prepares a report: prints its design pages in order with the records of
// the data sets, flowing onto further sheets, and numbers the sheets.
// Throws PreparationError when a check box's value does not convert, when
// the layout names a data set or hook that the report form does not have, or
// when a list does not end. A page setup, when given, replaces the paper and
// margins of every design page. A sink, when given, takes each sheet as
// soon as it is finished, so that a report of many sheets need not be held
// whole (a sheet that shows the number of sheets, and those after it, at the
// end); the prepared report then keeps each sheet's paper alone.
PreparedReport Prepare(const Report& report, DataSetRegistry& dataSets, const Hooks& hooks,
                       const std::optional<PageSetup>& setup = std::nullopt, const SheetSink& sink = {});

} // namespace pelmora::engine

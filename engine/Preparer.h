#pragma once

#include "engine/DataSets.h"
#include "engine/Expressions.h"
#include "engine/Hooks.h"
#include "engine/LayoutModel.h"
#include "engine/PreparedReport.h"

#include <optional>

namespace pelmora::engine {

// Prepares a report: prints its design pages in order with the records of
// the data sets, flowing onto further sheets, and numbers the sheets.
// Throws PreparationError when a check box's value does not convert, when
// the layout names a data set or hook that the report form does not have, or
// when a list does not end. A page setup, when given, replaces the paper and
// margins of every design page.
PreparedReport Prepare(const Report& report, DataSetRegistry& dataSets, const Hooks& hooks,
                       const std::optional<PageSetup>& setup = std::nullopt);

} // namespace pelmora::engine

#pragma once

#include "engine/PreparedReport.h"

#include <cstddef>
#include <functional>

namespace pelmora::engine::exports {

// Told after each sheet how many of the report's sheets are written. What
// it throws stops the export there and goes on to the export's caller; the
// export then leaves no file.
using Progress = std::function<void(std::size_t sheetsDone, std::size_t sheetCount)>;

// What an export does with a prepared report, sheet by sheet and item by
// item in drawing order; a step left empty is skipped.
struct SheetWalk {
    std::function<void(std::size_t index, const Sheet& sheet)> beginSheet = {};
    std::function<void(const PreparedText&)> text = {};
    std::function<void(const PreparedLine&)> line = {};
    std::function<void(const PreparedRect&)> rect = {};
    // Left empty, a check box comes as the rect of its frame and, when
    // ticked, the two lines of its tick, as the painter draws them.
    std::function<void(const PreparedCheck&)> check = {};
    std::function<void(const PreparedPicture&)> picture = {};
    std::function<void(std::size_t index, const Sheet& sheet)> endSheet = {};
};

// The one walk of every export over the whole prepared report.
void WalkReport(const PreparedReport& report, const SheetWalk& walk, const Progress& progress);

} // namespace pelmora::engine::exports

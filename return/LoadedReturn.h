#pragma once

#include "return/XmlAccess.h"

#include <array>
#include <cstdint>

namespace pelmora {

// The 22 running totals of the amount columns of one return request, T[1] to
// T[22] in array order (index 0 is T[1]).
using Totals = std::array<std::int64_t, 22>;

// What the Browse command recognised and kept of the loaded return.
struct LoadedReturn {
    int FormNo = 0;        // 1 to 6 or 8; 0 when the form name was not recognised
    int AssessYear = 0;    // 2008, 2009 or 2010; 0 when not recognised
    int AssessYearEnd = 0; // AssessYear + 1
    XmlNode ReturnNode;    // first top-level node once the leading non-"ITR" nodes are dropped

    // The form element under which the schedules of the return are found.
    XmlNode FormNode() const { return ReturnNode.first_child(); }
};

} // namespace pelmora

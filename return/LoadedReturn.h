#pragma once

#include "return/XmlAccess.h"

namespace pelmora {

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

#pragma once

#include "return/XmlAccess.h"

namespace pelmora {

// What the Browse command recognised and kept of the loaded return.
struct LoadedReturn {
    int formNo = 0;     // 1 to 6 or 8; 0 when the form name was not recognised
    int assessYear = 0; // 2008, 2009 or 2010; 0 when not recognised
    XmlNode returnNode; // first top-level node once the leading non-"ITR" nodes are dropped

    // The form element under which the schedules of the return are found.
    XmlNode FormNode() const { return returnNode.first_child(); }
};

} // namespace pelmora

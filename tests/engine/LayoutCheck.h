#pragma once

#include "engine/LayoutModel.h"

#include <string>
#include <vector>

namespace pelmora::test {

// What is wrong with a layout for the report form that uses it: a layout
// that does not load, a data set the form does not have, a field its data
// set does not know, a check box bound to a key that is not written "1" or
// "0", a hook the report forms do not have. Empty when nothing is.
//
// A field is known when the extraction writes it for a sample return of the
// form, when it is listed among the keys that no writer writes, or, for the
// acknowledgement, when dsMain declares it. Forms without a sample return
// are checked for everything but their fields.
std::vector<std::string> LayoutProblems(const std::string& layoutPath, const std::string& formClass);

// Whether a file of the layouts folder is a fragment file, which layouts
// include and no report form uses on its own.
bool IsFragmentFile(const std::string& path);

// What a design page binds, its subreports included: the fields of its
// texts and expressions, and the fields of its check boxes.
struct PageBindings {
    std::vector<engine::FieldRef> fields;
    std::vector<engine::FieldRef> checks;
};
PageBindings BindingsOf(const engine::Page& page);

} // namespace pelmora::test

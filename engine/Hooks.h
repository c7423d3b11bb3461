#pragma once

#include "engine/LayoutModel.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Hooks are the report form's C++ code that a layout calls by name: a page
// hook runs after its design page has printed, a row-style hook before each
// record of its data band is drawn.

namespace pelmora::engine {

class PageHookContext {
public:
    virtual ~PageHookContext() = default;
    // The current value of a field of a data set.
    virtual std::optional<std::string> Value(const std::string& dataSet, const std::string& field) = 0;
    // Takes the data set off the data band of that name: the band prints no
    // more. Throws when the layout has no such band.
    virtual void RemoveDataSet(const std::string& bandName) = 0;
    // Takes the data sets off every data band of the design page of that
    // name and hides its page footer: the page leaves neither band nor
    // footer. Throws when the layout has no such page.
    virtual void SuppressPage(const std::string& pageName) = 0;
    // The names of the top-level design pages.
    virtual std::vector<std::string> PageNames() const = 0;
};

class RowStyleContext {
public:
    virtual ~RowStyleContext() = default;
    // A field of the record about to be drawn.
    virtual std::optional<std::string> Value(const std::string& field) = 0;
    // A text object of the band by name. Changes stay on the object for the
    // records that follow.
    virtual TextObject& Text(const std::string& name) = 0;
};

using PageHook = std::function<void(PageHookContext&)>;
using RowStyleHook = std::function<void(RowStyleContext&)>;

struct Hooks {
    std::map<std::string, PageHook> page;
    std::map<std::string, RowStyleHook> rowStyle;
};

} // namespace pelmora::engine

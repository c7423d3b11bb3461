#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pelmora::engine {

// A data set whose records come from the report form's handlers: the engine
// calls first before a band's first record, asks eof before every record
// (the first included), fetches values through getValue and calls next after
// each record. A value of nullopt is a null value: it prints empty and a
// check box bound to it is clear.
struct UserDataSet {
    std::function<void()> first;
    std::function<void()> next;
    std::function<bool()> eof;
    std::function<std::optional<std::string>(const std::string& field)> getValue;
    // A single record, whose end test never ends it: a band may print at
    // most a fixed number of its records.
    bool endless = false;
    // Whether the current record continues the one before it, so that no
    // sheet begins with it; empty when no record does.
    std::function<bool()> continuesRecord = {};
};

// The data sets of a report form by name.
using DataSetRegistry = std::map<std::string, UserDataSet>;

} // namespace pelmora::engine

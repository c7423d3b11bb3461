#pragma once

#include "engine/LayoutModel.h"

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora::engine {

// A layout file that cannot be read: not well-formed, an element or
// attribute the format does not know, a value of the wrong kind. The message
// names the file and the line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a layout leaves to the program that reads it: the text style of a
// layout whose <report> sets none (the typeface above all), and the data
// set that the totals of a <table> come from when the table names none.
struct LayoutDefaults {
    TextStyle style;
    std::string totalsDataSet;
};

// Reads a layout file; pictures and fragment files are looked up in the
// file's folder.
Report LoadLayout(const QString& path, const LayoutDefaults& defaults);

// Reads a layout from text; fileName only names the layout in messages.
Report ParseLayout(std::string_view xml, const QString& folder, const std::string& fileName,
                   const LayoutDefaults& defaults);

} // namespace pelmora::engine

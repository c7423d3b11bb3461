#pragma once

#include "engine/Errors.h"
#include "engine/LayoutModel.h"

#include <QString>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace pelmora::engine {

// What a layout leaves to the program that reads it: the text style of a
// layout whose <report> sets none (the typeface above all), the data set
// that the totals of a <table> come from when the table names none, and the
// values the program supplies by name: "[NAME]" in a text or a link stands
// for the value of that name.
struct LayoutDefaults {
    TextStyle style;
    std::string totalsDataSet;
    std::map<std::string, std::string> values;
};

// Far larger than any layout, fragment file or picture of a layouts folder.
inline constexpr std::size_t MostLayoutFileBytes = std::size_t{64} << 20;

// The bytes of a file of a layouts folder: a layout, a fragment file or a
// picture. Only a regular file of at most MostLayoutFileBytes is read, never
// a pipe or a device, which could hold the program; throws ReadError
// (files/RegularFile.h) with the reason.
std::string ReadLayoutFile(const QString& path);

// Reads a layout file; pictures and fragment files are looked up in the
// file's folder. Throws LayoutError for a layout that cannot be read.
Report LoadLayout(const QString& path, const LayoutDefaults& defaults);

// Reads a layout from text; fileName only names the layout in messages.
Report ParseLayout(std::string_view xml, const QString& folder, const std::string& fileName,
                   const LayoutDefaults& defaults);

} // namespace pelmora::engine

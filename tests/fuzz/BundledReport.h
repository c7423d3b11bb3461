#pragma once

// The report of a bundle (FileBundle.h), made as the window makes it, by the
// layout fuzzer from its input and by the check of its seeds.

#include "FileBundle.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::fuzz {

// Writes the files into folder and makes their report: reads the layout and
// the data file, prepares the report (its texts set in their boxes) and
// writes it as a PDF into memory. The first file is the layout; its name
// chooses the report of the report table whose layout it is (the first
// report for any other name), and the file named as that report's data file
// is the data file (an empty one when there is none). The other files stand
// beside the layout, in folder/layouts, with the picture the program's
// layouts show (emblem, its bytes). Throws LayoutError or PreparationError
// for a layout or a data file that the program refuses, as the window shows
// them.
void MakeBundledReport(const std::vector<BundledFile>& files, const std::filesystem::path& folder,
                       const std::string& emblem);

} // namespace pelmora::fuzz

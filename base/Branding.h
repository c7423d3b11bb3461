#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// The program's name: the title of its window and of its error boxes, the
// application name under which it keeps its settings and signs its PDFs, and
// the name of the lock file beside its data files.
inline constexpr char ProgramName[] = "Pelmora";

// The program's web address, here only: the main window's link to it, the
// courtesy line that every data file carries for the footers of the printed
// pages, and the links and the maker line of the layouts, which name it as
// [WebAddress].
inline constexpr std::string_view WebAddress = "pelmora.org";

inline std::string CourtesyLine() { return "Courtesy : " + std::string(WebAddress); }

} // namespace pelmora

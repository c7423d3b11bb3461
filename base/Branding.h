#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// The program's web address: the main window's link to it, and the courtesy
// line that every data file carries for the footers of the printed pages.
inline constexpr std::string_view WebAddress = "pelmora.org";

inline std::string CourtesyLine() { return "Courtesy : " + std::string(WebAddress); }

} // namespace pelmora

#pragma once

namespace pelmora {

// Our web address: the main window's link and the courtesy line that the
// printed pages carry in their footers.
inline constexpr const char* WebAddress = "pelmora.org";
inline constexpr const char* CourtesyLine = "Courtesy : pelmora.org";

} // namespace pelmora

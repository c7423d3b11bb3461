#pragma once

namespace pelmora::engine {

// The one place where the typefaces that the window and the layouts name are
// mapped to faces this platform has: Book Antiqua is drawn with P052 (a
// Palatino with the same metrics), Verdana and Lucida Sans Unicode with
// DejaVu Sans. Call once after the application object exists.
void InstallFontSubstitutions();

} // namespace pelmora::engine

#pragma once

#include "engine/LayoutModel.h"

#include <QFont>
#include <QStringList>

namespace pelmora::engine {

// The one place where the typefaces that the window and the layouts name are
// mapped to faces this platform has: Book Antiqua is drawn with P052 (a
// Palatino with the same metrics), Verdana and Lucida Sans Unicode with
// DejaVu Sans; a name or an address in an Indian script (Devanagari,
// Bengali, Gujarati, Gurmukhi, Kannada, Malayalam, Oriya, Tamil, Telugu) is
// drawn with the Noto face of its script, serif or sans serif as the text's
// own typeface. Call once after the application object exists; the engine
// calls it itself before it measures or draws text. It also keeps Qt's
// "OpenType support missing" warnings, which every face tried on an Indian
// script without OpenType tables raises, off the program's error output.
void InstallFontSubstitutions();

// The typeface a text style names followed by the faces that stand in for
// it here, for files that name their fonts ("Book Antiqua", "P052").
QStringList FontFamilies(const TextStyle& style);

// The generic kind of a text style's typeface, for files that declare their
// fonts: serif ("roman") or sans serif ("swiss").
enum class GenericFamily { Roman, Swiss };
GenericFamily GenericFamilyOf(const TextStyle& style);

// The font that draws a text style; its pixel size is in pixels at 96 dots
// per inch. A character its typeface lacks is drawn with the face of the
// Indian script it belongs to.
QFont FontOf(const TextStyle& style);

// The one face of that font that draws the typeface, at the style's size,
// weight and slant, underlined and spaced as that font: what the raw fonts
// that set and draw texts are made of, and the font of a text that the
// typeface draws whole. Asked for alone, the face loads and lays a text out
// without the search for faces to fall back on that a font of several faces
// sets off.
QFont FaceOf(const TextStyle& style);

// A style sheet whose font-family names a typeface drawn here with another
// face (font-family: "Verdana") naming that face instead (font-family:
// "DejaVu Sans").
QString WithDrawingFaces(const QString& styleSheet);

} // namespace pelmora::engine

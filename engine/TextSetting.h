#pragma once

#include "engine/PreparedReport.h"

#include <QGlyphRun>
#include <QSizeF>
#include <QStringList>

// Sets a text in its box once, when the report is prepared, in units that
// no device changes: the glyphs' advances at the style's size, unhinted
// (the fonts are made once and kept while the application runs). A text
// that is longer than its box is set smaller, down to SmallestPixelSize, and
// then wraps onto further lines; a word longer than the box at that size
// breaks after a hyphen in it, or else where it reaches the box's edge.

namespace pelmora::engine {

// 6 points, in pixels at 96 dots per inch: the smallest size a text is set
// at to fit its box (a style that is smaller keeps its own size).
constexpr double SmallestPixelSize = 8;

// The lines of a text set for an area of the given size (pixels). A text
// that wraps may break at its spaces at any size; one that does not is
// first set smaller on its own lines. A growing text may take any height.
// Where even the smallest size does not fit the height, the lines are set at
// that size and overflow it.
struct SetLines {
    TextSetting setting; // its lines' origins not yet placed in a box
    double height = 0;   // pixels from the top of the first line to the foot of the last
    double ascent = 0;   // of a line, in pixels at the set size
    double descent = 0;
    double glyphsAscent = 0; // how far above the baseline the glyphs reach
    bool overflows = false;
};
SetLines SetText(const QString& text, const TextStyle& style, QSizeF area, bool wrap, bool grows);

// Places set lines in a box (pixels, its top left corner at the origin)
// inside the area its text may fill: aligned as asked, and no line's glyphs
// beyond the box's edges.
void PlaceLines(SetLines& set, const QString& text, QSizeF box, const QRectF& area, HAlign hAlign, VAlign vAlign);

// Sets a prepared text in its box as it stands: for a text changed after
// the report was prepared (a sheet number, an edit in the preview).
void SetInBox(PreparedText& text);

// The size of a text's box (millimetres) as its lines see it (upright for a
// text that runs upwards), and the area inside it, in pixels.
QSizeF LinesBox(const QRectF& box, int rotation);
QRectF LinesArea(const QRectF& box, const Frame& frame, int rotation);
inline QSizeF LinesBox(const PreparedText& text) { return LinesBox(text.box, text.look->rotation); }
inline QRectF LinesArea(const PreparedText& text)
{
    return LinesArea(text.box, text.look->frame, text.look->rotation);
}

// The characters of each line of a set text.
QStringList LineTexts(const PreparedText& text);

// The glyphs of a line of a text that is not shaped, at their places from
// the line's origin, in the font that draws them.
QGlyphRun GlyphsOf(const PreparedText& text, const TextLine& line);

} // namespace pelmora::engine

#pragma once

#include <cstdint>

// The draw list of a report, as the check-run benchmark writes it and the
// floor (FloorProgram.cpp) draws it: one record an item, in the order the
// sheet painter draws them, each record followed by its texts in UTF-16,
// each text padded to a multiple of eight bytes. The floor maps the file
// and takes the records where they lie: it spends nothing on reading them.
// Lengths are pixels at 96 dots per inch from the sheet's top left corner.

namespace pelmora::bench {

enum class DrawKind : std::uint32_t {
    Sheet,   // v[0], v[1]: the paper's width and height in millimetres
    Font,    // numbered from 0 as the list names them: text the family, v[0] the pixel size,
             // v[1] bold, v[2] italic, v[3] the letter spacing of its laid-out texts
    Pen,     // v[0] the width, v[1] the colour (0xRRGGBB), v[2] round caps and joins (a tick's)
    Line,    // from (v[0], v[1]) to (v[2], v[3])
    Rect,    // v[0], v[1] its top left corner, v[2] its width, v[3] its height
    Tick,    // the three points of a check box's tick, (v[0], v[1]) ...
    Text,    // a line of text, its baseline starting at (v[2], v[3]) in the font v[5], each of its
             // spaces widened by v[4]; with DrawUpwards turned about (v[0], v[1]); with href a link
    Picture, // drawn into the box v[0] to v[3] from the PNG file named by text
};

// A text's flags.
constexpr std::uint32_t DrawUnderlined = 1;
constexpr std::uint32_t DrawLaidOut = 2; // by the platform's shaper: a link, or glyphs its font lacks
constexpr std::uint32_t DrawUpwards = 4;

struct DrawRecord {
    DrawKind kind;
    std::uint32_t flags;
    std::uint32_t textLength;
    std::uint32_t hrefLength;
    double v[6];
};

// The bytes a text of that many UTF-16 units takes after its record.
constexpr std::uint32_t PaddedBytes(std::uint32_t length) { return (length * 2 + 7) / 8 * 8; }

} // namespace pelmora::bench

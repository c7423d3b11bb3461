#pragma once

#include "engine/LayoutModel.h"

#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A prepared report: sheets of positioned items, ready to be drawn at any
// scale or walked by an exporter. Positions are millimetres from the top left
// corner of the paper.

namespace pelmora::engine {

// One line of a text as it is set: its characters in the text and where its
// baseline starts, in pixels (at 96 dots per inch) from the top left corner
// of the text's box (of the box turned upright for a text that runs upwards).
struct TextLine {
    int from = 0;
    int length = 0; // spaces at its end left out
    QPointF origin;
    double width = 0;        // pixels
    double spaceStretch = 0; // pixels added after each space of a justified line
};

// The font a text is set in at the size it is set at: the style's font at
// the style's size, which gives the glyphs and their advances (times
// pixelSize over the style's size), and the same font at pixelSize, which
// draws them. One is kept for each style and size while the application
// runs; the texts point to it.
struct SetFont {
    double pixelSize = 0; // its style's size, or smaller where the text would not fit
    const QRawFont* measuring = nullptr;
    const QRawFont* drawing = nullptr;
};

// A text set in its box, once, when the report is prepared: every device
// draws these lines where they stand and breaks none of them again.
struct TextSetting {
    const SetFont* font = &Unset;
    std::vector<TextLine> lines;
    // The glyphs and their advances come from the platform's text shaper
    // instead: the font lacks some of them.
    bool shaped = false;

    static const SetFont Unset; // of a text not set yet
};

// How the layout sets out a text: its style, alignment, frame, wrapping,
// direction and link. The texts printed from one layout object share one
// kept copy (KeptLook).
struct TextLook {
    TextStyle style;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Center;
    Frame frame;
    bool wrap = false;
    int rotation = 0;
    QString href;
    bool operator==(const TextLook&) const = default;
};

// The kept copy of a look, made the first time the look is met and kept
// while the application runs, like the fonts.
const TextLook* KeptLook(const TextLook& look);
// That of a text that names nothing: the default style, left, centred.
const TextLook* DefaultLook();

// Sides of a text's frame.
struct Sides {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

struct PreparedText {
    QRectF box;
    QString text;
    const TextLook* look = DefaultLook();
    TextSetting setting;
    // Sides of the frame that another rule of the sheet draws: the text
    // keeps their margin, but its own line is not drawn again.
    Sides ruledElsewhere;
};

struct PreparedLine {
    QPointF from;
    QPointF to;
    double width = 1;
};

struct PreparedRect {
    QRectF box;
    double width = 1;
};

struct PreparedCheck {
    QRectF box;
    bool checked = false;
    double width = 1;
};

struct PreparedPicture {
    QRectF box;
    QImage image;
};

using PreparedItem = std::variant<PreparedText, PreparedLine, PreparedRect, PreparedCheck, PreparedPicture>;

struct Sheet {
    QSizeF paper{210, 297};
    std::vector<PreparedItem> items;
};

// Paper and margins in millimetres, as a page setup chooses them.
struct PageSetup {
    QSizeF paper{210, 297};
    QMarginsF margins{10, 10, 10, 10};
};

// How the preview opens a report: at zoom 1.0 fitted to the page width, or
// at zoom 1.0 without a zoom mode; and whether the user may change the texts
// of the prepared pages for one printout.
enum class ZoomMode { PageWidth, None };

struct PreviewOptions {
    ZoomMode zoom = ZoomMode::PageWidth;
    bool editingAllowed = true;
};

struct PreparedReport {
    std::string name;
    // Of the report as a whole; the exports that write text set its check
    // boxes in it.
    TextStyle style;
    std::vector<Sheet> sheets;
    PageSetup setup; // paper and margins of the first design page, or those the preparation was given
};

// Where a text matches: the sheet and the item's place in it.
struct TextMatch {
    std::size_t sheet;
    std::size_t item;
    bool operator==(const TextMatch&) const = default;
};

// The texts that contain the query, ignoring letter case, in sheet order.
std::vector<TextMatch> FindMatches(const PreparedReport& report, const QString& query);

// The text item under a point (millimetres) of a sheet, the last drawn first.
std::optional<std::size_t> TextItemAt(const Sheet& sheet, QPointF pointMm);

} // namespace pelmora::engine

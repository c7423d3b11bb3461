#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A report layout as read from a layout file: design pages holding bands,
// bands holding objects. Every length is in millimetres; font sizes and line
// widths are in pixels at 96 dots per inch, as the printed forms were drawn.

namespace pelmora::engine {

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    QString family; // the typeface as the layout names it; empty: none named
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool operator==(const TextStyle&) const = default;
};

struct Frame {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    double width = 1; // pixels
    bool Any() const { return left || top || right || bottom; }
    bool operator==(const Frame&) const = default;
};

// A value of a data set: the data set's name and the field name as the
// layout writes it.
struct FieldRef {
    std::string dataSet;
    std::string field;
};

// Text: fixed text that may carry the bracketed expressions [ds."Field"],
// [PAGE#] and [TOTALPAGES#], or a field bound to a data set whose value is
// printed unchanged.
struct TextObject {
    std::string name;
    QRectF box;
    std::string text;
    std::optional<FieldRef> field;
    TextStyle style;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Center;
    Frame frame;
    bool wrap = false;
    bool grow = false;   // the box grows downwards to hold the whole text
    int rotation = 0;    // 0, or 90: the text runs upwards
    std::string href;    // a hyperlink target, empty for none
    // The schedule whose heading this text is, by the name a sheet it
    // continues on prints ("Schedule-HP"); empty for a text that heads none.
    std::string schedule;
};

// A framed square bound to a field: ticked when the value converts to true.
struct CheckObject {
    std::string name;
    QRectF box;
    FieldRef field;
    double lineWidth = 1;
};

struct LineObject {
    QPointF from;
    QPointF to;
    double width = 1;
};

struct RectObject {
    QRectF box;
    double width = 1;
};

struct PictureObject {
    QRectF box;
    QImage picture; // as read from its file with the layout
};

struct Page;

// Prints the bands of its own page at its place, each time its band prints.
struct SubreportObject {
    QPointF pos;
    std::shared_ptr<Page> page;
};

using LayoutObject = std::variant<TextObject, CheckObject, LineObject, RectObject, PictureObject, SubreportObject>;

struct Band {
    std::string name;
    double height = 0;
    bool startNewSheet = false;
    std::vector<LayoutObject> objects;
};

struct GroupBands {
    FieldRef condition;
    std::optional<Band> header;
    std::optional<Band> footer;
};

// The objects of a band that stand from `from` down, moved up by as much,
// in a band of the height left: a header's column captions, which print
// again atop each further sheet of its list.
Band LowerPart(const Band& band, double from);

// A data band prints one record of its data set per pass, with the header
// before the first record, the footer after the last, and the group bands
// around each run of records with the same condition value.
struct DataBand : Band {
    std::string dataSet;      // empty: a band without data set
    int rowCount = 0;         // 0: until the data set ends
    bool keepHeader = false;  // header and first record stay on one sheet
    // Where it does not fit, the band printed before it on its page goes to
    // the new sheet with it (a schedule's last lines with the note below).
    bool keepWithPrevious = false;
    std::string rowStyleHook; // named hook called before each record is drawn
    std::optional<Band> header;
    std::optional<Band> continuedHeader; // the column captions again, atop each further sheet of the list
    std::optional<Band> footer;
    std::vector<GroupBands> groups; // outermost first
};

// A design page. The page of a subreport uses only its data bands; it prints
// where its subreport object places it.
struct Page {
    std::string name;
    bool printOnPreviousPage = false;
    // Its sheet opens only when one of its bands prints: a page that prints
    // nothing adds no sheet.
    bool skipEmpty = false;
    QSizeF paper{210, 297};
    QMarginsF margins{10, 10, 10, 10};
    std::string afterPrintHook;
    std::optional<Band> title;
    std::optional<Band> pageFooter;
    std::vector<DataBand> dataBands; // top to bottom
};

struct Report {
    std::string name;
    TextStyle style; // of the report as a whole, which its pages inherit
    std::vector<std::shared_ptr<Page>> pages; // top-level design pages in print order
};

} // namespace pelmora::engine

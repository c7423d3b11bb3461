/*
 * Turns the XML text of a report layout into a Report model. ParseLayout checks the root <report>,
 * then reads each <page> into paper, margins, title and page-footer bands and a list of data
 * bands, which hold objects, headers, footers and groups. A Context is copied downward at each
 * level, and each level narrows its own copy's style, usable width or data set without touching
 * its parent's. Each element is opened with the list of attributes it allows, and faults are
 * reported through Fail. LoadLayout reads the file's bytes first and turns read failures into
 * LayoutError before parsing.
 */
#include "engine/LayoutReader.h"

#include "engine/Expressions.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutIncludes.h"
#include "engine/LayoutPictures.h"
#include "engine/LayoutShorthands.h"
#include "files/RegularFile.h"
#include "files/ShownText.h"

#include <QFile>
#include <QFileInfo>

namespace pelmora::engine {

using namespace reading;

namespace {

// The objects of a band; band-level children named in `skip` are left to the
// caller.
void ReadObjects(const Source& source, pugi::xml_node band, const Context& context, const Names& skip,
                 std::vector<LayoutObject>& out);

// Bands below a page or a subreport: data bands and tables.
void ReadDataBands(const Source& source, pugi::xml_node parent, const Context& context, const Names& skip,
                   std::vector<DataBand>& out);

// The attributes every plain band allows; data bands, headers and tables extend this list with
// their own.
const Names BandAttributes = Names{"name", "height", "newSheet"} + StyleAttributes();
const Names TextAttributes =
    Names{"name", "x", "y", "w", "h", "align", "valign", "frame", "frameWidth", "wrap", "grow", "rotate", "href",
          "schedule"}
    + StyleAttributes();

// Sizes are in millimetres, portrait. A landscape orientation swaps the two sides, so A4 landscape
// comes out as 297 × 210.
QSizeF PaperSize(const Element& e)
{
    const std::string paper = e.Text("paper", "A4");
    struct Named {
        const char* name;
        QSizeF size;
    };
    static const Named papers[] = {
        {"A3", {297, 420}}, {"A4", {210, 297}}, {"A5", {148, 210}}, {"Letter", {215.9, 279.4}}, {"Legal", {215.9, 355.6}},
    };
    QSizeF size;
    for (const Named& p : papers)
        if (paper == p.name) size = p.size;
    // A name outside the table leaves size default-constructed (0 × 0), which isEmpty reports.
    // Matching is case-sensitive, so "a4" is unknown.
    if (size.isEmpty()) e.Fail("unknown paper \"" + QuotedValue(paper) + "\" (A3, A4, A5, Letter, Legal)");
    const std::string orientation = e.Text("orientation", "portrait");
    if (orientation == "landscape") return size.transposed();
    if (orientation != "portrait") e.Fail("\"orientation\" is portrait or landscape");
    return size;
}

QMarginsF PageMargins(const Element& e, QSizeF paper)
{
    // The default margin is 10 on every side. "margins" replaces all four at once, and then each
    // single side attribute overrides its own side, defaulting to what came before. For example,
    // margins="15" right="20" gives left 15, top 15, right 20, bottom 15.
    QMarginsF m(10, 10, 10, 10);
    const std::vector<double> v = e.Numbers("margins");
    if (v.size() == 1) m = QMarginsF(v[0], v[0], v[0], v[0]);
    else if (v.size() == 4) m = QMarginsF(v[0], v[1], v[2], v[3]);
    else if (!v.empty()) e.Fail("\"margins\" holds one number or four: left top right bottom");
    m.setLeft(e.Number("left", m.left()));
    m.setTop(e.Number("top", m.top()));
    m.setRight(e.Number("right", m.right()));
    m.setBottom(e.Number("bottom", m.bottom()));
    // Margins that meet or pass the paper on either axis would leave a zero or negative printable
    // width or height for the page's Context.
    if (m.left() + m.right() >= paper.width() || m.top() + m.bottom() >= paper.height())
        e.Fail("the margins leave no room on the paper");
    return m;
}

QRectF Box(const Element& e)
{
    // All four of x, y, w and h are required; none has a default.
    return QRectF(e.RequiredNumber("x"), e.RequiredNumber("y"), e.RequiredNumber("w"), e.RequiredNumber("h"));
}

// A text or a link with the values that the program supplies filled in.
std::string WithValues(const std::string& text, const Context& c)
{
    // With no values in the context, the text passes through unchanged. ParseLayout always points
    // values at the defaults' map.
    return c.values ? ExpandValues(text, *c.values) : text;
}

TextObject ReadText(const Element& e, const Context& c)
{
    TextObject t;
    t.name = e.Text("name");
    t.box = Box(e);
    t.style = ReadStyle(e, c.style);
    t.hAlign = ReadHAlign(e, HAlign::Left);
    const std::string v = e.Text("valign", "center");
    if (v == "top") t.vAlign = VAlign::Top;
    else if (v == "center") t.vAlign = VAlign::Center;
    else if (v == "bottom") t.vAlign = VAlign::Bottom;
    else e.Fail("\"valign\" is top, center or bottom");
    t.frame = ReadFrame(e, Frame{});
    t.wrap = e.Flag("wrap", false);
    t.grow = e.Flag("grow", false);
    // Setting grow forces wrap on, even when wrap="false" is written.
    if (t.grow) t.wrap = true;
    t.rotation = e.Integer("rotate", 0);
    if (t.rotation != 0 && t.rotation != 90) e.Fail("\"rotate\" is 0 or 90");
    t.href = WithValues(e.Text("href"), c);
    const std::string schedule = e.Text("schedule");
    // With no newline, find returns npos and substr keeps the whole text. An empty schedule stays
    // empty.
    t.schedule = schedule.substr(0, schedule.find('\n')); // its first line names it
    return t;
}

SubreportObject ReadSubreport(const Element& e, const Context& c)
{
    SubreportObject s;
    s.pos = QPointF(e.Number("x", 0), e.Number("y", 0));
    // A subreport's Page carries only a name and data bands; it has no paper, margins, title or
    // page footer.
    s.page = std::make_shared<Page>();
    s.page->name = e.Text("name");
    Context inner = c;
    inner.style = ReadStyle(e, c.style);
    // The subreport is narrower by its x offset. Inside a 190-wide band, a subreport at x=20 gets
    // 170. Clearing the data set keeps its fields from inheriting the outer band's.
    inner.width = c.width - s.pos.x();
    inner.dataSet.clear();
    ReadDataBands(e.source, e.node, inner, {}, s.page->dataBands);
    return s;
}

void ReadObject(const Source& source, pugi::xml_node node, const Context& c, std::vector<LayoutObject>& out)
{
    const std::string_view kind = node.name();
    if (kind == "text") {
        const Element e(source, node, TextAttributes);
        TextObject t = ReadText(e, c);
        t.text = WithValues(e.Content(), c);
        out.emplace_back(std::move(t));
    } else if (kind == "field") {
        const Element e(source, node, TextAttributes + Names{"dataSet", "key"});
        TextObject t = ReadText(e, c);
        t.field = ReadFieldRef(e, "key", c.dataSet);
        // A <field> without a name takes the field name of its key.
        if (t.name.empty()) t.name = t.field->field;
        e.Content();
        out.emplace_back(std::move(t));
    } else if (kind == "check") {
        const Element e(source, node, {"name", "x", "y", "size", "dataSet", "key", "lineWidth"});
        const double size = e.Number("size", 3.5);
        // A check box is a square of side "size" (default 3.5) whose top-left corner is at x, y.
        out.emplace_back(CheckObject{e.Text("name"), QRectF(e.RequiredNumber("x"), e.RequiredNumber("y"), size, size),
                                     ReadFieldRef(e, "key", c.dataSet), e.Number("lineWidth", 1)});
    } else if (kind == "line") {
        const Element e(source, node, {"x", "y", "w", "h", "width"});
        const QPointF from(e.RequiredNumber("x"), e.RequiredNumber("y"));
        // Has(w) equals Has(h) when both or neither are given, so exactly one is required. The
        // line runs across by w or down by h.
        if (e.Has("w") == e.Has("h")) e.Fail("<line> takes w (across) or h (down)");
        const QPointF to = from + QPointF(e.Number("w", 0), e.Number("h", 0));
        out.emplace_back(LineObject{from, to, e.Number("width", 1)});
    } else if (kind == "rect") {
        const Element e(source, node, {"x", "y", "w", "h", "width"});
        out.emplace_back(RectObject{Box(e), e.Number("width", 1)});
    } else if (kind == "picture") {
        const Element e(source, node, {"x", "y", "w", "h", "file"});
        const std::string file = e.RequiredText("file");
        // The existence check comes before decoding, so a missing picture and an unreadable one
        // get different messages.
        const QString path = FileInFolder(e, file, "the picture");
        if (!QFileInfo::exists(path)) e.Fail("the picture \"" + QuotedValue(file) + "\" is not in the layouts folder");
        std::string fault;
        QImage picture = ReadLayoutPicture(path, fault);
        if (picture.isNull()) e.Fail("the picture \"" + QuotedValue(file) + "\" cannot be read: " + fault);
        out.emplace_back(PictureObject{Box(e), std::move(picture)});
    } else if (kind == "subreport") {
        const Element e(source, node, Names{"name", "x", "y"} + StyleAttributes());
        out.emplace_back(ReadSubreport(e, c));
    } else if (kind == "items") {
        ReadItems(Element(source, node,
                          Names{"x", "y", "w", "rowHeight", "no", "box", "value", "columns", "dataSet", "frame", "align",
                                "valueBold", "geometry"}
                              + StyleAttributes()),
                  c, out);
    } else if (kind == "grid") {
        ReadGrid(Element(source, node,
                         Names{"x", "y", "cellWidth", "cellHeight", "rows", "cols", "key", "dataSet", "labels",
                               "labelWidth", "heads", "headHeight", "align", "geometry"}
                             + StyleAttributes()),
                 c, out);
    } else {
        Fail(source, node, "unknown element <" + std::string(kind) + ">");
    }
}

// A band's height: a number, or "+N", N below the lowest of its objects.
double BandHeight(const Element& e, const std::vector<LayoutObject>& objects)
{
    const std::string height = e.Text("height");
    // A height without a leading '+' is read as a plain number, and a missing height is 0.
    if (height.empty() || height.front() != '+') return e.Number("height", 0);
    double lowest = 0;
    for (const LayoutObject& o : objects) lowest = std::max(lowest, BottomOf(o));
    // The offset is added below the lowest object bottom. With objects reaching 42 and
    // height="+5", the band is 47 high.
    const double total = lowest + e.NumberWritten("height", height.substr(1));
    if (total > LargestNumber) e.Fail("\"height\" comes to more than " + std::to_string(int(LargestNumber)));
    return total;
}

Band ReadBand(const Element& e, const Context& outer, const Names& skip, Context* inner = nullptr)
{
    Band band;
    band.name = e.Text("name");
    band.startNewSheet = e.Flag("newSheet", false);
    Context c = outer;
    c.style = ReadStyle(e, outer.style);
    // Objects must be read before BandHeight, because a "+N" height depends on their bottoms.
    ReadObjects(e.source, e.node, c, skip, band.objects);
    band.height = BandHeight(e, band.objects);
    // Hands the band's narrowed context back, so a caller can read further children with the
    // band's style.
    if (inner) *inner = c;
    return band;
}

Band ReadPlainBand(const Source& source, pugi::xml_node node, const Context& c)
{
    return ReadBand(Element(source, node, BandAttributes), c, {});
}

DataBand ReadDataBand(const Element& e, const Context& outer)
{
    Context c = outer;
    // The data set comes only from this element. A data band without "dataSet" has none, even
    // inside one that has.
    c.dataSet = e.Text("dataSet");
    DataBand band;
    // Only the Band part of the DataBand is assigned here. The skip list keeps header, footer and
    // group children away from ReadObject, which would fail on them as unknown elements. c then
    // carries the band's style for those children.
    static_cast<Band&>(band) = ReadBand(e, c, {"header", "footer", "group"}, &c);
    band.dataSet = c.dataSet;
    // A single record never ends, so a band bound to a data set says how many
    // records it prints: 1 for a single record, 0 for a whole list.
    if (!band.dataSet.empty() && !e.Has("rows")) e.Fail("a data band bound to a data set needs \"rows\"");
    // The default of 1 applies only to bands without a data set, since a band bound to a data set
    // must write "rows".
    band.rowCount = e.Integer("rows", 1);
    if (band.rowCount < 0) e.Fail("\"rows\" must not be below 0");
    band.keepHeader = e.Flag("keepHeader", false);
    band.keepWithPrevious = e.Flag("keepWithPrevious", false);
    band.rowStyleHook = e.Text("rowStyle");
    ForEachChild(e.source, e.node, [&](const Source& source, pugi::xml_node child) {
        const std::string_view kind = child.name();
        if (kind == "header" || kind == "footer") {
            std::optional<Band>& slot = kind == "header" ? band.header : band.footer;
            if (slot) Fail(source, child, "a data band has one <" + std::string(kind) + ">");
            // A footer is a plain band. Only a header takes repeatFrom.
            if (kind == "footer") return void(slot = ReadPlainBand(source, child, c));
            // The header's lower part, from repeatFrom down, prints again atop each further sheet.
            const Element h(source, child, BandAttributes + Names{"repeatFrom"});
            slot = ReadBand(h, c, {});
            if (!h.Has("repeatFrom")) return;
            const double from = h.Number("repeatFrom", 0);
            // repeatFrom must lie in [0, height). For a header 30 high with repeatFrom="12", the
            // lower 18 repeat on each further sheet.
            if (from < 0 || from >= slot->height) h.Fail("\"repeatFrom\" lies within the header's height");
            band.continuedHeader = LowerPart(*slot, from);
        } else if (kind == "group") {
            const Element g(source, child, {"field"});
            GroupBands group;
            group.condition = ReadFieldRef(g, "field", c.dataSet);
            ForEachChild(source, child, [&](const Source& gs, pugi::xml_node gc) {
                const std::string_view gk = gc.name();
                // A second <header> or <footer>, or any other element, falls through to Fail.
                if (gk == "header" && !group.header) group.header = ReadPlainBand(gs, gc, c);
                else if (gk == "footer" && !group.footer) group.footer = ReadPlainBand(gs, gc, c);
                else Fail(gs, gc, "a <group> holds one <header> and one <footer>");
            });
            band.groups.push_back(std::move(group));
        }
    });
    return band;
}

std::shared_ptr<Page> ReadPage(const Element& e, const Context& outer)
{
    auto page = std::make_shared<Page>();
    page->name = e.Text("name");
    page->paper = PaperSize(e);
    page->margins = PageMargins(e, page->paper);
    // The flags exclude each other: a page that continues the previous one starts no sheet of its
    // own that could be skipped.
    page->printOnPreviousPage = e.Flag("continue", false);
    page->skipEmpty = e.Flag("skipEmpty", false);
    if (page->printOnPreviousPage && page->skipEmpty) e.Fail("a page that continues the one before has no sheet to skip");
    page->afterPrintHook = e.Text("afterPrint");
    Context c = outer;
    c.style = ReadStyle(e, outer.style);
    // The width left for objects. A4 portrait with margins of 10 gives 210 − 10 − 10 = 190.
    c.width = page->paper.width() - page->margins.left() - page->margins.right();
    // The first pass reads only title and pageFooter. The second pass, ReadDataBands, skips those
    // two, so their position among the data bands in the XML does not matter.
    ForEachChild(e.source, e.node, [&](const Source& source, pugi::xml_node child) {
        const std::string_view kind = child.name();
        if (kind == "title" || kind == "pageFooter") {
            std::optional<Band>& slot = kind == "title" ? page->title : page->pageFooter;
            if (slot) Fail(source, child, "a page has one <" + std::string(kind) + ">");
            slot = ReadPlainBand(source, child, c);
        }
    });
    ReadDataBands(e.source, e.node, c, {"title", "pageFooter"}, page->dataBands);
    return page;
}

void ReadObjects(const Source& source, pugi::xml_node band, const Context& context, const Names& skip,
                 std::vector<LayoutObject>& out)
{
    ForEachChild(source, band, [&](const Source& s, pugi::xml_node child) {
        // Children named in skip are left alone; every other child must be a known object element.
        if (std::find(skip.begin(), skip.end(), std::string_view(child.name())) == skip.end())
            ReadObject(s, child, context, out);
    });
}

void ReadDataBands(const Source& source, pugi::xml_node parent, const Context& context, const Names& skip,
                   std::vector<DataBand>& out)
{
    ForEachChild(source, parent, [&](const Source& source, pugi::xml_node child) {
        const std::string_view kind = child.name();
        // The skip list lets a page's title and pageFooter sit among its data bands without being
        // read as bands.
        if (std::find(skip.begin(), skip.end(), kind) != skip.end()) return;
        if (kind == "data")
            out.push_back(ReadDataBand(
                Element(source, child,
                        BandAttributes + Names{"dataSet", "rows", "keepHeader", "keepWithPrevious", "rowStyle"}),
                context));
        else if (kind == "table")
            out.push_back(ReadTable(
                Element(source, child,
                        Names{"name", "dataSet", "rows", "x", "w", "rowHeight", "captionHeight", "captionSize",
                              "numbersHeight", "footerHeight", "totalsDataSet", "note", "totalLabel", "keepHeader",
                              "newSheet", "schedule"}
                            + StyleAttributes()),
                context));
        else
            Fail(source, child, "unknown element <" + std::string(kind) + "> where bands stand");
    });
}

} // namespace

Report ParseLayout(std::string_view xml, const QString& folder, const std::string& fileName,
                   const LayoutDefaults& defaults)
{
    pugi::xml_document doc;
    // The document owns the parsed nodes, so every node read below must be used before this
    // function returns.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    const std::shared_ptr<IncludedFiles> included = NewIncludedFiles();
    // included is owned by this function's shared_ptr for the whole read, while Source holds only
    // its raw pointer.
    const Source source{fileName, xml, folder, included.get(), {}, {}, {}};
    if (!parsed)
        throw LayoutError(fileName + ": " + parsed.description() + " (line " + std::to_string(LineOf(xml, parsed.offset))
                          + ")");
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "report") Fail(source, root, "a layout starts with <report>");
    const Element e(source, root, Names{"name"} + StyleAttributes());
    Report report;
    report.name = e.Text("name");
    report.style = ReadStyle(e, defaults.style);
    Context c;
    c.style = report.style;
    c.totalsDataSet = defaults.totalsDataSet;
    // Points into defaults, which the caller keeps alive for the duration of this call.
    c.values = &defaults.values;
    // Only <page> children are allowed, and pages keep their document order.
    ForEachChild(source, root, [&](const Source& source, pugi::xml_node child) {
        if (std::string_view(child.name()) != "page") Fail(source, child, "a <report> holds <page> elements only");
        report.pages.push_back(ReadPage(
            Element(source, child,
                    Names{"name", "paper", "orientation", "margins", "left", "top", "right", "bottom", "continue",
                          "skipEmpty", "afterPrint", "geometry"}
                        + StyleAttributes()),
            c));
    });
    // A <report> with no pages is rejected, so every returned Report has at least one page.
    if (report.pages.empty()) Fail(source, root, "a report has at least one <page>");
    return report;
}

std::string ReadLayoutFile(const QString& path)
{
    // The path is converted with Qt's local file-name encoding, and the byte limit is passed
    // through to the read.
    return ReadRegularFile(QFile::encodeName(path).toStdString(), MostLayoutFileBytes);
}

Report LoadLayout(const QString& path, const LayoutDefaults& defaults)
{
    const QFileInfo file(path);
    const std::string name = file.fileName().toStdString();
    const std::string folder = file.absolutePath().toStdString();
    std::string bytes;
    try {
        bytes = ReadLayoutFile(path);
    } catch (const ReadError& error) {
        // Whether the file is missing is checked only after the read fails, to choose between the
        // two messages.
        if (!file.exists()) throw LayoutError("The report layout " + name + " is missing from " + folder + ".");
        throw LayoutError("The report layout " + name + " in " + folder + " cannot be read: " + error.what() + ".");
    }
    // The absolute folder is passed so that pictures and fragment files resolve next to the layout
    // file.
    return ParseLayout(bytes, file.absolutePath(), name, defaults);
}

} // namespace pelmora::engine

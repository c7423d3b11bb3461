// OpenDocument text: a page per sheet of the sheet's paper size, each text
// in a frame anchored to its page at its place, frames, lines, rectangles
// and check boxes as drawing shapes, pictures stored in the package.

#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextBox.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "engine/export/Numbering.h"
#include "engine/export/OpenDocumentPackage.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"

#include <QXmlStreamWriter>

#include <set>
#include <tuple>

namespace pelmora::engine::exports {

namespace {

// Text frames by the vertical alignment of their text, and the frame of
// pictures.
struct FrameStyle {
    const char* name;
    const char* verticalAlign;
    const char* writingMode;
};
constexpr FrameStyle TextFrames[] = {
    {"frTop", "top", "lr-tb"},
    {"frMiddle", "middle", "lr-tb"},
    {"frBottom", "bottom", "lr-tb"},
    {"frUp", "middle", "bt-lr"}, // a text turned to run upwards
};
constexpr auto PictureFrame = "frPicture";

const FrameStyle& TextFrameOf(const PreparedText& t)
{
    const TextLook& look = *t.look;
    if (look.rotation != 0) return TextFrames[3];
    return TextFrames[look.vAlign == VAlign::Top ? 0 : look.vAlign == VAlign::Bottom ? 2 : 1];
}

// A paragraph style: the text style and alignment of a text.
struct ParagraphKey {
    QString family;
    double pixelSize; // the size the text is set at
    bool bold, italic, underline;
    QRgb colour;
    HAlign align;
    bool operator<(const ParagraphKey& o) const
    {
        return std::tie(family, pixelSize, bold, italic, underline, colour, align)
               < std::tie(o.family, o.pixelSize, o.bold, o.italic, o.underline, o.colour, o.align);
    }
};

ParagraphKey KeyOf(const PreparedText& t)
{
    const TextLook& look = *t.look;
    return {look.style.family, t.setting.font->pixelSize, look.style.bold, look.style.italic, look.style.underline,
            look.style.color.rgb(), look.rotation == 0 ? look.hAlign : HAlign::Center};
}

// Style names: a prefix and the number of the style from 1 ("P1", "gr1").
template <class Key>
struct StyleNames {
    QString prefix;
    Numbering<Key> numbers;
    QString Of(const Key& key) { return NameOf(numbers.Of(key)); }
    QString NameOf(std::size_t number) const { return prefix + QString::number(number + 1); }
};

// The page-anchored shapes of the body, written as the report is walked;
// the styles they name are written afterwards, before them.
class OdtBody {
public:
    explicit OdtBody(const QString& path)
        : pictures([](std::size_t n) { return QStringLiteral("Pictures/%1.png").arg(n); }, path), xml_(&shapes_)
    {
    }

    void BeginSheet(std::size_t index, const Sheet& sheet)
    {
        page_ = QString::number(index + 1);
        sheetPapers_.push_back(papers.Of(std::pair(sheet.paper.width(), sheet.paper.height())));
    }

    void Text(const PreparedText& t)
    {
        for (const PreparedLine& line : FrameLines(t)) Line(line);
        if (t.text.isEmpty()) return;
        StartShape(QStringLiteral("draw:frame"), QLatin1String(TextFrameOf(t).name));
        Box(InsideFramedSidesMm(t.box, t.look->frame));
        xml_.writeStartElement(QStringLiteral("draw:text-box"));
        // The lines break where the report set them: a line widens its
        // frame rather than break again where the reader's font runs a
        // little wider.
        if (t.look->rotation == 0) xml_.writeAttribute(QStringLiteral("fo:min-width"), OdfMm(t.box.width()));
        xml_.writeStartElement(QStringLiteral("text:p"));
        xml_.writeAttribute(QStringLiteral("text:style-name"), paragraphs.Of(KeyOf(t)));
        families.insert(t.look->style.family);
        if (!t.look->href.isEmpty()) {
            xml_.writeStartElement(QStringLiteral("text:a"));
            xml_.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
            xml_.writeAttribute(QStringLiteral("xlink:href"), t.look->href);
        }
        WriteOdfText(xml_, LineTexts(t).join(QLatin1Char('\n')));
        if (!t.look->href.isEmpty()) xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void Line(const PreparedLine& l)
    {
        StartShape(QStringLiteral("draw:line"), strokes.Of(l.width));
        xml_.writeAttribute(QStringLiteral("svg:x1"), OdfMm(l.from.x()));
        xml_.writeAttribute(QStringLiteral("svg:y1"), OdfMm(l.from.y()));
        xml_.writeAttribute(QStringLiteral("svg:x2"), OdfMm(l.to.x()));
        xml_.writeAttribute(QStringLiteral("svg:y2"), OdfMm(l.to.y()));
        xml_.writeEndElement();
    }

    void Rect(const QRectF& box, double width)
    {
        StartShape(QStringLiteral("draw:rect"), strokes.Of(width));
        Box(box);
        xml_.writeEndElement();
    }

    void Picture(const PreparedPicture& p)
    {
        const QString name = pictures.NameOf(p.image);
        StartShape(QStringLiteral("draw:frame"), QLatin1String(PictureFrame));
        Box(p.box);
        xml_.writeEmptyElement(QStringLiteral("draw:image"));
        xml_.writeAttribute(QStringLiteral("xlink:href"), name);
        xml_.writeAttribute(QStringLiteral("xlink:type"), QStringLiteral("simple"));
        xml_.writeAttribute(QStringLiteral("xlink:show"), QStringLiteral("embed"));
        xml_.writeAttribute(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
        xml_.writeEndElement();
    }

    // The shapes as XML, and the paper (master page) of each sheet.
    const QByteArray& Shapes() const { return shapes_; }
    const std::vector<QString>& SheetPapers() const { return sheetPapers_; }

    StyleNames<ParagraphKey> paragraphs{QStringLiteral("P"), {}};
    StyleNames<double> strokes{QStringLiteral("gr"), {}};
    StyleNames<std::pair<double, double>> papers{QStringLiteral("Sheet"), {}};
    std::set<QString> families;
    PngPictures pictures; // named by their place in the package

private:
    void StartShape(const QString& element, const QString& style)
    {
        xml_.writeStartElement(element);
        xml_.writeAttribute(QStringLiteral("draw:style-name"), style);
        xml_.writeAttribute(QStringLiteral("draw:z-index"), QString::number(z_++));
        xml_.writeAttribute(QStringLiteral("text:anchor-type"), QStringLiteral("page"));
        xml_.writeAttribute(QStringLiteral("text:anchor-page-number"), page_);
    }

    void Box(const QRectF& box)
    {
        xml_.writeAttribute(QStringLiteral("svg:x"), OdfMm(box.left()));
        xml_.writeAttribute(QStringLiteral("svg:y"), OdfMm(box.top()));
        xml_.writeAttribute(QStringLiteral("svg:width"), OdfMm(box.width()));
        xml_.writeAttribute(QStringLiteral("svg:height"), OdfMm(box.height()));
    }

    QByteArray shapes_;
    QXmlStreamWriter xml_;
    QString page_;
    int z_ = 0;
    std::vector<QString> sheetPapers_;
};

void OnPage(QXmlStreamWriter& xml)
{
    xml.writeAttribute(QStringLiteral("style:wrap"), QStringLiteral("run-through"));
    xml.writeAttribute(QStringLiteral("style:run-through"), QStringLiteral("foreground"));
    xml.writeAttribute(QStringLiteral("style:vertical-pos"), QStringLiteral("from-top"));
    xml.writeAttribute(QStringLiteral("style:vertical-rel"), QStringLiteral("page"));
    xml.writeAttribute(QStringLiteral("style:horizontal-pos"), QStringLiteral("from-left"));
    xml.writeAttribute(QStringLiteral("style:horizontal-rel"), QStringLiteral("page"));
}

void StartStyle(QXmlStreamWriter& xml, const QString& name, const char* family)
{
    xml.writeStartElement(QStringLiteral("style:style"));
    xml.writeAttribute(QStringLiteral("style:name"), name);
    xml.writeAttribute(QStringLiteral("style:family"), QLatin1String(family));
}

void WriteContentStyles(QXmlStreamWriter& xml, const OdtBody& body)
{
    WriteOdfFontFaces(xml, body.families);
    xml.writeStartElement(QStringLiteral("office:automatic-styles"));
    for (std::size_t n = 0; n < body.papers.numbers.InOrder().size(); ++n) {
        // The paragraph that makes a page of this paper.
        const QString name = body.papers.NameOf(n);
        StartStyle(xml, QStringLiteral("Start") + name, "paragraph");
        xml.writeAttribute(QStringLiteral("style:master-page-name"), name);
        xml.writeEmptyElement(QStringLiteral("style:text-properties"));
        xml.writeAttribute(QStringLiteral("fo:font-size"), QStringLiteral("1pt"));
        xml.writeEndElement();
    }
    for (const FrameStyle& frame : TextFrames) {
        // Text frames of the word processor, clear and without border.
        StartStyle(xml, QLatin1String(frame.name), "graphic");
        xml.writeAttribute(QStringLiteral("style:parent-style-name"), QStringLiteral("Frame"));
        xml.writeEmptyElement(QStringLiteral("style:graphic-properties"));
        OnPage(xml);
        xml.writeAttribute(QStringLiteral("fo:border"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("style:shadow"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("draw:fill"), QStringLiteral("none"));
        xml.writeAttribute(QStringLiteral("fo:background-color"), QStringLiteral("transparent"));
        xml.writeAttribute(QStringLiteral("style:background-transparency"), QStringLiteral("100%"));
        xml.writeAttribute(QStringLiteral("fo:padding-left"), OdfMm(TextGapX / PxPerMm));
        xml.writeAttribute(QStringLiteral("fo:padding-right"), OdfMm(TextGapX / PxPerMm));
        xml.writeAttribute(QStringLiteral("fo:padding-top"), OdfMm(TextGapY / PxPerMm));
        xml.writeAttribute(QStringLiteral("fo:padding-bottom"), OdfMm(TextGapY / PxPerMm));
        xml.writeAttribute(QStringLiteral("draw:textarea-vertical-align"), QLatin1String(frame.verticalAlign));
        xml.writeAttribute(QStringLiteral("style:writing-mode"), QLatin1String(frame.writingMode));
        xml.writeEndElement();
    }
    StartStyle(xml, QLatin1String(PictureFrame), "graphic");
    xml.writeEmptyElement(QStringLiteral("style:graphic-properties"));
    OnPage(xml);
    xml.writeAttribute(QStringLiteral("fo:border"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("draw:stroke"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("fo:padding"), QStringLiteral("0mm"));
    xml.writeEndElement();
    for (std::size_t n = 0; n < body.strokes.numbers.InOrder().size(); ++n) {
        const double width = body.strokes.numbers.InOrder()[n];
        StartStyle(xml, body.strokes.NameOf(n), "graphic");
        xml.writeEmptyElement(QStringLiteral("style:graphic-properties"));
        OnPage(xml);
        xml.writeAttribute(QStringLiteral("draw:stroke"), QStringLiteral("solid"));
        xml.writeAttribute(QStringLiteral("svg:stroke-color"), QStringLiteral("#000000"));
        xml.writeAttribute(QStringLiteral("svg:stroke-width"), OdfMm(width / PxPerMm));
        xml.writeAttribute(QStringLiteral("draw:fill"), QStringLiteral("none"));
        xml.writeEndElement();
    }
    for (std::size_t n = 0; n < body.paragraphs.numbers.InOrder().size(); ++n) {
        const ParagraphKey& key = body.paragraphs.numbers.InOrder()[n];
        StartStyle(xml, body.paragraphs.NameOf(n), "paragraph");
        WriteOdfTextProperties(xml, {QLatin1String(OdfTextAlign(key.align)), key.family, key.pixelSize * PtPerPx,
                                     QColor(key.colour).name(), key.bold, key.italic, key.underline});
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray Content(const OdtBody& body)
{
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.writeStartDocument();
    StartOdfRoot(xml, QStringLiteral("office:document-content"));
    WriteContentStyles(xml, body);
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:text"));
    xml.writeCharacters(QString()); // ends the start tag before the shapes go in
    xml.device()->write(body.Shapes());
    for (const QString& paper : body.SheetPapers()) {
        xml.writeEmptyElement(QStringLiteral("text:p"));
        xml.writeAttribute(QStringLiteral("text:style-name"), QStringLiteral("Start") + paper);
    }
    xml.writeEndDocument();
    return content;
}

// The page layouts and master pages, one per paper size.
QByteArray Styles(const OdtBody& body)
{
    std::vector<OdfPaper> papers;
    for (std::size_t n = 0; n < body.papers.numbers.InOrder().size(); ++n) {
        const auto& [width, height] = body.papers.numbers.InOrder()[n];
        papers.push_back({body.papers.NameOf(n), width, height});
    }
    return OdfPageStyles(papers, 0, false);
}

} // namespace

void WriteOdtExport(const ExportJob& job)
{
    OdtBody body(job.path);
    WalkReport(job.report,
               {.beginSheet = [&](std::size_t index, const Sheet& sheet) { body.BeginSheet(index, sheet); },
                .text = [&](const PreparedText& t) { body.Text(t); },
                .line = [&](const PreparedLine& l) { body.Line(l); },
                .rect = [&](const PreparedRect& r) { body.Rect(r.box, r.width); },
                .picture = [&](const PreparedPicture& p) { body.Picture(p); }},
               job.progress);

    OpenDocumentPackage package(job.files.Add(job.path), job.path, QStringLiteral("application/vnd.oasis.opendocument.text"));
    package.Add(QStringLiteral("content.xml"), Content(body), QStringLiteral("text/xml"));
    package.Add(QStringLiteral("styles.xml"), Styles(body), QStringLiteral("text/xml"));
    for (const auto& [name, png] : body.pictures.All()) package.Add(name, png, QStringLiteral("image/png"));
    package.Finish();
}

} // namespace pelmora::engine::exports

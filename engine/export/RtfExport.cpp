// RTF true to the layout: a section per sheet of the sheet's paper size;
// each text in a frame positioned on the page (a turned text in a text box
// whose text runs upwards), frames, lines, rectangles and check boxes as
// drawing shapes, pictures embedded as PNG in frames of their own. The page
// footers of the report are texts like any other.

#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextBox.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "engine/export/Numbering.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace pelmora::engine::exports {

namespace {

constexpr double TwipsPerMm = 1440 / MmPerInch;
constexpr double EmuPerPx = 914400 / PxPerInch;

long Twips(double mm) { return std::lround(mm * TwipsPerMm); }

// RTF is 7-bit: braces and backslashes escaped, line breaks as \line and
// every other character beyond ASCII as \uN with "?" for readers without
// Unicode.
QString Escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') out += QLatin1Char('\\') + c;
        else if (u == '\n') out += QStringLiteral("\\line ");
        else if (u == '\t') out += QStringLiteral("\\tab ");
        else if (u >= 0x20 && u < 0x80) out += c;
        else out += QStringLiteral("\\u%1?").arg(int(short(u)));
    }
    return out;
}

// The numbered tables of the document's head.
struct Tables {
    Numbering<QString> fonts;
    Numbering<QRgb> colours;

    int Font(const QString& family) { return fonts.Of(family); }
    int Colour(const QColor& colour) { return colours.Of(colour.rgb()) + 1; } // 0 is the automatic colour
};

class RtfWriter {
public:
    explicit RtfWriter(const QString& path) : path_(path) {}

    QString body;

    void BeginSheet(std::size_t index, const Sheet& sheet)
    {
        if (index > 0) body += QStringLiteral("\\sect\n");
        body += QStringLiteral("\\sectd\\sbkpage\\pgwsxn%1\\pghsxn%2\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0%3\n")
                    .arg(Twips(sheet.paper.width()))
                    .arg(Twips(sheet.paper.height()))
                    .arg(sheet.paper.width() > sheet.paper.height() ? QStringLiteral("\\lndscpsxn") : QString());
        shapes_.clear();
        frames_.clear();
    }

    void Text(const PreparedText& t)
    {
        for (const PreparedLine& line : FrameLines(t)) Line(line);
        if (t.setting.lines.empty()) return;
        if (t.look->rotation != 0) return TurnedText(t);
        const TextGaps gaps = GapsOf(t.look->frame);
        const double left = gaps.left / PxPerMm, right = gaps.right / PxPerMm, below = gaps.bottom / PxPerMm;
        // A frame has no vertical alignment: it starts where the painter
        // puts the first line, and holds every line.
        const QFontMetricsF metrics(FontOf(t.look->style));
        const double scale = t.setting.font->pixelSize / t.look->style.pixelSize;
        const double top = t.box.top() + (t.setting.lines.front().origin.y() - metrics.ascent() * scale) / PxPerMm;
        const double foot = t.box.top() + (t.setting.lines.back().origin.y() + metrics.descent() * scale) / PxPerMm;
        frames_ += QStringLiteral("{\\pard\\plain\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\absh-%4\\dxfrtext0\\overlay%5\\par}\n")
                       .arg(Twips(t.box.left() + left))
                       .arg(Twips(top))
                       .arg(Twips(t.box.width() - left - right))
                       .arg(std::max(1L, Twips(std::max(t.box.bottom() - below, foot) - top)))
                       .arg(Paragraph(t));
    }

    // The paragraph formatting and text of a text.
    QString Paragraph(const PreparedText& t)
    {
        const TextLook& look = *t.look;
        QString paragraph = QStringLiteral("\\%1\\f%2\\fs%3\\cf%4")
                                .arg(QLatin1String(Alignment(look.rotation == 0 ? look.hAlign : HAlign::Center)))
                                .arg(tables.Font(look.style.family))
                                .arg(std::lround(t.setting.font->pixelSize * 2 * PtPerPx)) // half-points
                                .arg(tables.Colour(look.style.color));
        if (look.style.bold) paragraph += QStringLiteral("\\b");
        if (look.style.italic) paragraph += QStringLiteral("\\i");
        if (look.style.underline) paragraph += QStringLiteral("\\ul");
        const QString text = Escaped(LineTexts(t).join(QLatin1Char('\n')));
        if (look.href.isEmpty()) return paragraph + QLatin1Char(' ') + text;
        return paragraph + QStringLiteral(" {\\field{\\*\\fldinst{HYPERLINK \"%1\"}}{\\fldrslt{%2}}}").arg(Escaped(look.href), text);
    }

    void TurnedText(const PreparedText& t)
    {
        Shape(t.box, 202, 0,
              QStringLiteral("{\\sp{\\sn txflTextFlow}{\\sv 2}}{\\sp{\\sn anchorText}{\\sv 4}}{\\sp{\\sn fLine}{\\sv 0}}"
                             "{\\shptxt\\pard\\plain%1\\par}")
                  .arg(Paragraph(t)));
    }

    void Line(const PreparedLine& l)
    {
        const QRectF box = QRectF(l.from, l.to).normalized();
        const bool flipH = l.to.x() < l.from.x();
        const bool flipV = l.to.y() < l.from.y();
        Shape(box, 20, l.width, QStringLiteral("{\\sp{\\sn fLine}{\\sv 1}}{\\sp{\\sn fFlipH}{\\sv %1}}{\\sp{\\sn fFlipV}{\\sv %2}}")
                                    .arg(int(flipH))
                                    .arg(int(flipV)));
    }

    void Rect(const QRectF& box, double width) { Shape(box, 1, width, QStringLiteral("{\\sp{\\sn fLine}{\\sv 1}}")); }

    void Picture(const PreparedPicture& p)
    {
        const QByteArray hex = PngOf(p.image, path_).toHex();
        QString data;
        for (qsizetype i = 0; i < hex.size(); i += 128) data += QString::fromLatin1(hex.mid(i, 128)) + QLatin1Char('\n');
        frames_ += QStringLiteral("{\\pard\\plain\\pvpg\\phpg\\posx%1\\posy%2\\absw%3\\absh-%4\\dxfrtext0\\overlay"
                                  "{\\pict\\pngblip\\picw%5\\pich%6\\picwgoal%3\\pichgoal%4\n%7}\\par}\n")
                       .arg(Twips(p.box.left()))
                       .arg(Twips(p.box.top()))
                       .arg(Twips(p.box.width()))
                       .arg(Twips(p.box.height()))
                       .arg(p.image.width())
                       .arg(p.image.height())
                       .arg(data);
    }

    // The frames of a sheet come first; readers anchor them to the paragraph
    // that follows, which holds the sheet's shapes and ends its page.
    void EndSheet() { body += frames_ + QStringLiteral("{\\pard\\plain\\fs2 %1\\par}\n").arg(shapes_); }

    Tables tables;

private:
    static const char* Alignment(HAlign align)
    {
        switch (align) {
        case HAlign::Center: return "qc";
        case HAlign::Right: return "qr";
        case HAlign::Justify: return "qj";
        default: return "ql";
        }
    }

    void Shape(const QRectF& box, int type, double widthPx, const QString& more)
    {
        ++shapeCount_;
        shapes_ += QStringLiteral("{\\shp{\\*\\shpinst\\shpleft%1\\shptop%2\\shpright%3\\shpbottom%4\\shpfhdr0\\shpbxpage"
                                  "\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz%5\\shplid%6"
                                  "{\\sp{\\sn shapeType}{\\sv %7}}{\\sp{\\sn lineWidth}{\\sv %8}}{\\sp{\\sn fFilled}{\\sv 0}}"
                                  "%9}}\n")
                       .arg(Twips(box.left()))
                       .arg(Twips(box.top()))
                       .arg(Twips(box.right()))
                       .arg(Twips(box.bottom()))
                       .arg(shapeCount_)
                       .arg(1024 + shapeCount_)
                       .arg(type)
                       .arg(std::lround(widthPx * EmuPerPx))
                       .arg(more);
    }

    const QString& path_;
    QString shapes_;
    QString frames_;
    int shapeCount_ = 0;
};

} // namespace

void WriteRtfExport(const ExportJob& job)
{
    InstallFontSubstitutions();
    RtfWriter rtf(job.path);
    WalkReport(job.report,
               {.beginSheet = [&](std::size_t index, const Sheet& sheet) { rtf.BeginSheet(index, sheet); },
                .text = [&](const PreparedText& t) { rtf.Text(t); },
                .line = [&](const PreparedLine& l) { rtf.Line(l); },
                .rect = [&](const PreparedRect& r) { rtf.Rect(r.box, r.width); },
                .picture = [&](const PreparedPicture& p) { rtf.Picture(p); },
                .endSheet = [&](std::size_t, const Sheet&) { rtf.EndSheet(); }},
               job.progress);

    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    for (std::size_t number = 0; number < rtf.tables.fonts.InOrder().size(); ++number) {
        // The face that draws the family here is named first, as readers
        // take the name and not the alternative; the typeface the layout
        // names is its alternative.
        const QString& family = rtf.tables.fonts.InOrder()[number];
        const QStringList faces = FontFamilies(TextStyle{.family = family});
        const QString drawn = faces.size() > 1 ? faces[1] : family;
        const QString alternative = drawn != family ? QStringLiteral("{\\*\\falt %1}").arg(Escaped(family)) : QString();
        const QString generic = GenericFamilyOf(TextStyle{.family = family}) == GenericFamily::Roman
                                    ? QStringLiteral("\\froman") : QStringLiteral("\\fswiss");
        head += QStringLiteral("{\\f%1%2\\fcharset0 %3%4;}").arg(number).arg(generic, Escaped(drawn), alternative);
    }
    head += QStringLiteral("}\n{\\colortbl;");
    for (const QRgb rgb : rtf.tables.colours.InOrder()) head += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
    head += QStringLiteral("}\n{\\info{\\title %1}}\n").arg(Escaped(QString::fromStdString(job.report.name)));
    const QSizeF paper = job.report.sheets.empty() ? QSizeF(210, 297) : job.report.sheets.front().paper;
    head += QStringLiteral("\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\\viewkind1\n")
                .arg(Twips(paper.width()))
                .arg(Twips(paper.height()));
    WriteWholeFile(job.files, job.path, (head + rtf.body + QStringLiteral("}\n")).toLatin1());
}

} // namespace pelmora::engine::exports

// HTML: one page of fixed width per sheet, each item at its place on the
// paper (texts as positioned blocks, frames, lines and check boxes as SVG),
// the pages one below the other at the left edge, not centred; pictures are
// PNG files beside the page ("report-picture-1.png" ...).

#include "engine/FontMap.h"
#include "engine/SheetPainter.h"
#include "engine/TextSetting.h"
#include "engine/Units.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/SheetPictures.h"
#include "engine/export/Writers.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>


namespace pelmora::engine::exports {

namespace {

constexpr auto StyleSheet = R"(body { margin: 0; }
.sheet { position: relative; overflow: hidden; margin: 0 0 4mm 0; break-after: page; }
.sheet:last-child { break-after: auto; }
.sheet > svg { position: absolute; left: 0; top: 0; }
.t { position: absolute; box-sizing: border-box; padding: 1px 2px;
     display: flex; flex-direction: column; white-space: pre; }
.up { writing-mode: vertical-rl; transform: rotate(180deg); }
.sheet > img { position: absolute; }
@media print { .sheet { margin: 0; } }
)";

QString Mm(double mm) { return QString::number(mm, 'f', 2); }

QString Place(const QRectF& box)
{
    return QStringLiteral("left:%1mm;top:%2mm;width:%3mm;height:%4mm")
        .arg(Mm(box.left()), Mm(box.top()), Mm(box.width()), Mm(box.height()));
}

QString Stroke(double widthPx) { return QStringLiteral("stroke=\"#000\" stroke-width=\"%1\"").arg(Mm(widthPx / PxPerMm)); }

QString SvgLine(QPointF from, QPointF to, double widthPx)
{
    return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5 stroke-linecap=\"square\"/>\n")
        .arg(Mm(from.x()), Mm(from.y()), Mm(to.x()), Mm(to.y()), Stroke(widthPx));
}

QString SvgRect(const QRectF& box, double widthPx)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" %5/>\n")
        .arg(Mm(box.left()), Mm(box.top()), Mm(box.width()), Mm(box.height()), Stroke(widthPx));
}

QString SvgTick(const PreparedCheck& check)
{
    const std::array<QPointF, 3> p = TickPoints(check.box);
    return QStringLiteral("<polyline points=\"%1,%2 %3,%4 %5,%6\" fill=\"none\" %7 stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\"/>\n")
        .arg(Mm(p[0].x()), Mm(p[0].y()), Mm(p[1].x()), Mm(p[1].y()), Mm(p[2].x()), Mm(p[2].y()))
        .arg(Stroke(TickPenWidthPx(ToPx(check.box))));
}

QString Font(const TextStyle& style, double pixelSize)
{
    QStringList families;
    for (const QString& family : FontFamilies(style)) families << QLatin1Char('\'') + family + QLatin1Char('\'');
    families << (GenericFamilyOf(style) == GenericFamily::Roman ? QStringLiteral("serif") : QStringLiteral("sans-serif"));
    QString css = QStringLiteral("font:%1%2%3px %4;color:%5")
                      .arg(style.italic ? QStringLiteral("italic ") : QString(), style.bold ? QStringLiteral("bold ") : QString())
                      .arg(pixelSize)
                      .arg(families.join(QLatin1Char(',')), style.color.name());
    if (style.underline) css += QStringLiteral(";text-decoration:underline");
    return css;
}

const char* Justify(VAlign align)
{
    switch (align) {
    case VAlign::Top: return "flex-start";
    case VAlign::Bottom: return "flex-end";
    default: return "center";
    }
}

const char* TextAlign(HAlign align)
{
    switch (align) {
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
    case HAlign::Justify: return "justify";
    default: return "left";
    }
}

// The lines of a text as the report set them, at the size it set them.
QString TextBlock(const PreparedText& t)
{
    const TextLook& look = *t.look;
    QString classes = QStringLiteral("t");
    if (look.rotation != 0) classes += QStringLiteral(" up");
    QString text = LineTexts(t).join(QLatin1Char('\n')).toHtmlEscaped();
    if (!look.href.isEmpty())
        text = QStringLiteral("<a href=\"%1\" style=\"color:inherit\">%2</a>").arg(look.href.toHtmlEscaped(), text);
    return QStringLiteral("<div class=\"%1\" style=\"%2;justify-content:%3;text-align:%4;%5\"><span>%6</span></div>\n")
        .arg(classes, Place(t.box), QLatin1String(Justify(look.vAlign)), QLatin1String(TextAlign(look.hAlign)), Font(look.style, t.setting.font->pixelSize), text);
}

} // namespace

void WriteHtmlExport(const ExportJob& job)
{
    const QFileInfo page(job.path);
    PngPictures pictures(
        [&](std::size_t n) { return page.completeBaseName() + QStringLiteral("-picture-") + QString::number(n) + QStringLiteral(".png"); },
        job.path);
    // Printed, each sheet fills a page of its paper.
    const QSizeF paper = job.report.sheets.empty() ? QSizeF(210, 297) : job.report.sheets.front().paper;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                                  "<style>\n%2@page { size: %3mm %4mm; margin: 0; }\n</style>\n</head>\n<body>\n")
                       .arg(QString::fromStdString(job.report.name).toHtmlEscaped(), QLatin1String(StyleSheet),
                            Mm(paper.width()), Mm(paper.height()));
    QString vectors;
    QString blocks;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t index, const Sheet& sheet) {
                        html += QStringLiteral("<div class=\"sheet\" id=\"page%1\" style=\"width:%2mm;height:%3mm\">\n")
                                    .arg(index + 1)
                                    .arg(Mm(sheet.paper.width()), Mm(sheet.paper.height()));
                        vectors.clear();
                        blocks.clear();
                    },
                .text =
                    [&](const PreparedText& t) {
                        for (const PreparedLine& line : FrameLines(t)) vectors += SvgLine(line.from, line.to, line.width);
                        if (!t.setting.lines.empty()) blocks += TextBlock(t);
                    },
                .line = [&](const PreparedLine& l) { vectors += SvgLine(l.from, l.to, l.width); },
                .rect = [&](const PreparedRect& r) { vectors += SvgRect(r.box, r.width); },
                .check =
                    [&](const PreparedCheck& c) {
                        vectors += SvgRect(c.box, c.width);
                        if (c.checked) vectors += SvgTick(c);
                    },
                .picture =
                    [&](const PreparedPicture& p) {
                        blocks += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"%2\">\n")
                                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(pictures.NameOf(p.image))), Place(p.box));
                    },
                .endSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        html += QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">\n")
                                    .arg(Mm(sheet.paper.width()), Mm(sheet.paper.height()));
                        html += vectors + QStringLiteral("</svg>\n") + blocks + QStringLiteral("</div>\n");
                    }},
               job.progress);
    html += QStringLiteral("</body>\n</html>\n");
    WriteWholeFile(job.files, job.path, html.toUtf8());
    for (const auto& [file, png] : pictures.All()) WriteWholeFile(job.files, page.dir().filePath(file), png);
}

} // namespace pelmora::engine::exports

// The floor of the check-run benchmark: the least a program can do to print
// a return as the check program does. It parses the return with pugixml,
// writes each request's data file as given, and draws each report's sheets
// into a PDF from its draw list (DrawList.h), which CheckRunBenchmark writes
// from the prepared report: the same sheets, texts in the same fonts, rules,
// rectangles, ticks and pictures, with the pens the program draws them
// with, each pen and font set up once where it changes. A text is drawn as a
// run of its font's glyphs at their advances, the least that puts the same
// glyphs at the same places: drawText would shape each text anew and place
// its glyphs as the shaper has them.
//
//   pelmora_floor RETURN.xml OUT-FOLDER (DATA-FILE DRAW-LIST)...

#include "tests/benchmarks/process/DrawList.h"

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

#include <pugixml.hpp>

#include <iostream>
#include <vector>

namespace {

using namespace pelmora::bench;

constexpr double PxPerMm = 96 / 25.4;

// A font of the list: its glyphs for the texts, and the font itself for
// the texts that a text layout draws.
struct Font {
    QFont font;
    QRawFont glyphs;
};

Font FontOf(const QString& family, const DrawRecord& r)
{
    QFont font(family);
    font.setPixelSize(qRound(r.v[0]));
    font.setBold(r.v[1] != 0);
    font.setItalic(r.v[2] != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, r.v[3]);
    QRawFont glyphs = QRawFont::fromFont(font);
    glyphs.setPixelSize(r.v[0]);
    return {font, glyphs};
}

QPen PenOf(const DrawRecord& r)
{
    QPen pen(QColor::fromRgb(QRgb(r.v[1])), r.v[0]);
    pen.setCapStyle(r.v[2] != 0 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(r.v[2] != 0 ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

void DrawThroughLayout(QPainter& painter, const Font& font, QPointF origin, const QString& text, const QString& href)
{
    QTextLayout layout(text, font.font);
    if (!href.isEmpty()) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(href);
        layout.setFormats({QTextLayout::FormatRange{0, int(text.size()), link}});
    }
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    layout.draw(&painter, origin - QPointF(0, line.ascent()));
}

void DrawText(QPainter& painter, const Font& font, const DrawRecord& r, const QString& text, const QString& href)
{
    const QTransform sheet = painter.transform();
    const bool upwards = r.flags & DrawUpwards;
    if (upwards) painter.setTransform(QTransform(0, -1, 1, 0, r.v[0], r.v[1]) * sheet);
    const QPointF origin(r.v[2], r.v[3]);
    if (r.flags & DrawLaidOut) {
        DrawThroughLayout(painter, font, origin, text, href);
    } else {
        const QList<quint32> glyphs = font.glyphs.glyphIndexesForString(text);
        const QList<QPointF> advances = font.glyphs.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        double x = 0;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            positions << QPointF(x, 0);
            x += advances[i].x() + (text[i] == QLatin1Char(' ') ? r.v[4] : 0);
        }
        QGlyphRun run;
        run.setRawFont(font.glyphs);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setUnderline((r.flags & DrawUnderlined) != 0);
        painter.drawGlyphRun(origin, run);
    }
    if (upwards) painter.setTransform(sheet);
}

bool DrawReport(const QString& drawList, const QString& pdf)
{
    QFile list(drawList);
    if (!list.open(QIODevice::ReadOnly)) return false;
    const uchar* at = list.map(0, list.size());
    if (!at) return false;
    const uchar* const end = at + list.size();
    QPdfWriter writer(pdf);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    std::vector<Font> fonts;
    QHash<QString, QImage> pictures;
    bool first = true;
    while (at < end) {
        const DrawRecord& r = *reinterpret_cast<const DrawRecord*>(at);
        at += sizeof r;
        const QString text = QString::fromRawData(reinterpret_cast<const QChar*>(at), r.textLength);
        at += PaddedBytes(r.textLength);
        const QString href = QString::fromRawData(reinterpret_cast<const QChar*>(at), r.hrefLength);
        at += PaddedBytes(r.hrefLength);
        switch (r.kind) {
        case DrawKind::Sheet: {
            writer.setPageSize(QPageSize(QSizeF(r.v[0], r.v[1]), QPageSize::Millimeter));
            if (first ? !painter.begin(&writer) : !writer.newPage()) return false;
            first = false;
            const double scale = writer.resolution() / 25.4 / PxPerMm;
            painter.setTransform(QTransform::fromScale(scale, scale));
            break;
        }
        case DrawKind::Font: fonts.push_back(FontOf(text, r)); break;
        case DrawKind::Pen: painter.setPen(PenOf(r)); break;
        case DrawKind::Line: painter.drawLine(QPointF(r.v[0], r.v[1]), QPointF(r.v[2], r.v[3])); break;
        case DrawKind::Rect: painter.drawRect(QRectF(r.v[0], r.v[1], r.v[2], r.v[3])); break;
        case DrawKind::Tick: {
            const QPointF tick[] = {{r.v[0], r.v[1]}, {r.v[2], r.v[3]}, {r.v[4], r.v[5]}};
            painter.drawPolyline(tick, 3);
            break;
        }
        case DrawKind::Text: DrawText(painter, fonts[std::size_t(r.v[5])], r, text, href); break;
        case DrawKind::Picture: {
            auto picture = pictures.find(text);
            if (picture == pictures.end()) picture = pictures.insert(text, QImage(text));
            painter.drawImage(QRectF(r.v[0], r.v[1], r.v[2], r.v[3]), *picture);
            break;
        }
        }
    }
    return painter.end();
}

bool CopyFile(const QString& from, const QString& folder)
{
    QFile in(from);
    QFile out(folder + QLatin1Char('/') + QFileInfo(from).fileName());
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) && out.write(in.readAll()) == in.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5 || argc % 2 == 0) {
        std::cerr << "usage: pelmora_floor RETURN.xml OUT-FOLDER (DATA-FILE DRAW-LIST)...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pugi::xml_document document;
    if (!document.load_file(argv[1], pugi::parse_full)) return 1;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i + 1 < argc; i += 2) {
        const QString dataFile = QString::fromLocal8Bit(argv[i]), drawList = QString::fromLocal8Bit(argv[i + 1]);
        if (!CopyFile(dataFile, folder)) return 1;
        if (!DrawReport(drawList, folder + QLatin1Char('/') + QFileInfo(drawList).completeBaseName() + ".pdf")) return 1;
    }
    return 0;
}

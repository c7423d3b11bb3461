// The floor of the check-run benchmark: the least a program can do to print
// a return as the check program does. It parses the return with pugixml,
// writes each request's data file as given, and draws each report's sheets
// into a PDF from a draw list, the texts, rules and rectangles the report
// was prepared into (CheckRunBenchmark writes the lists):
//
//   pelmora_floor RETURN.xml OUT-FOLDER (DATA-FILE DRAW-LIST)...
//
// A draw list has one item a line, its fields parted by tabs, lengths in
// pixels at 96 dots per inch:
//   S width-mm height-mm                       a new sheet
//   L x1 y1 x2 y2 pen-width                    a rule
//   R x y width height pen-width               a rectangle or check box
//   T left top height rotation x y family pixel-size bold italic text
//                                              a line of text, its origin
//                                              (x, y) in its box (left,
//                                              top, height), turned upwards
//                                              for rotation 90

#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

#include <pugixml.hpp>

#include <iostream>

namespace {

constexpr double PxPerMm = 96 / 25.4;

class Fonts {
public:
    const QRawFont& Of(const QString& family, double pixelSize, bool bold, bool italic)
    {
        const QString key = QStringLiteral("%1/%2/%3/%4").arg(family).arg(pixelSize).arg(bold).arg(italic);
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont font(family);
            font.setPixelSize(qRound(pixelSize));
            font.setBold(bold);
            font.setItalic(italic);
            font.setHintingPreference(QFont::PreferNoHinting);
            QRawFont raw = QRawFont::fromFont(font);
            raw.setPixelSize(pixelSize);
            it = fonts_.insert(key, raw);
        }
        return *it;
    }

private:
    QHash<QString, QRawFont> fonts_;
};

void DrawText(QPainter& painter, Fonts& fonts, const QStringList& f)
{
    const QRawFont& font = fonts.Of(f[7], f[8].toDouble(), f[9] == QLatin1String("1"), f[10] == QLatin1String("1"));
    const QString text = f.mid(11).join(QLatin1Char('\t'));
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    double x = 0;
    for (const QPointF& advance : advances) {
        positions << QPointF(x, 0);
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.save();
    painter.translate(f[1].toDouble(), f[2].toDouble());
    if (f[4] == QLatin1String("90")) {
        painter.translate(0, f[3].toDouble());
        painter.rotate(-90);
    }
    painter.drawGlyphRun(QPointF(f[5].toDouble(), f[6].toDouble()), run);
    painter.restore();
}

bool DrawReport(const QString& drawList, const QString& pdf)
{
    QFile list(drawList);
    if (!list.open(QIODevice::ReadOnly)) return false;
    QPdfWriter writer(pdf);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    Fonts fonts;
    bool first = true;
    while (!list.atEnd()) {
        const QStringList f = QString::fromUtf8(list.readLine()).chopped(1).split(QLatin1Char('\t'));
        if (f[0] == QLatin1String("S")) {
            writer.setPageSize(QPageSize(QSizeF(f[1].toDouble(), f[2].toDouble()), QPageSize::Millimeter));
            if (first ? !painter.begin(&writer) : !writer.newPage()) return false;
            first = false;
            painter.resetTransform();
            const double scale = writer.resolution() / 25.4 / PxPerMm;
            painter.scale(scale, scale);
        } else if (f[0] == QLatin1String("L")) {
            painter.setPen(QPen(Qt::black, f[5].toDouble()));
            painter.drawLine(QPointF(f[1].toDouble(), f[2].toDouble()), QPointF(f[3].toDouble(), f[4].toDouble()));
        } else if (f[0] == QLatin1String("R")) {
            painter.setPen(QPen(Qt::black, f[5].toDouble()));
            painter.drawRect(QRectF(f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()));
        } else if (f[0] == QLatin1String("T")) {
            DrawText(painter, fonts, f);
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

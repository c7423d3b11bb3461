#include "engine/export/MatrixText.h"

#include "engine/export/TextGrid.h"

#include <algorithm>

namespace pelmora::engine::exports {

namespace {

constexpr char CondensedOn = '\x0f';  // SI
constexpr char CondensedOff = '\x12'; // DC2
constexpr qsizetype NormalColumns = 80;
constexpr qsizetype CondensedColumns = 136;

qsizetype LeadingBlanks(const QString& line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
    return n;
}

// The lines of a sheet at a pitch, without empty lines and without the blank
// margin they all share.
std::vector<QString> SheetLines(const Sheet& sheet, const TextStyle& markStyle, double characterWidthMm)
{
    std::vector<QString> lines = GridLines(CharacterGrid(sheet, markStyle, characterWidthMm));
    std::erase_if(lines, [](const QString& line) { return line.isEmpty(); });
    qsizetype margin = lines.empty() ? 0 : LeadingBlanks(lines.front());
    for (const QString& line : lines) margin = std::min(margin, LeadingBlanks(line));
    for (QString& line : lines) line = AsciiStandIns(line.mid(margin));
    return lines;
}

qsizetype Widest(const std::vector<QString>& lines)
{
    qsizetype widest = 0;
    for (const QString& line : lines) widest = std::max(widest, line.size());
    return widest;
}

QChar StandIn(QChar c)
{
    switch (c.unicode()) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: return QLatin1Char('\'');
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: return QLatin1Char('"');
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return QLatin1Char('-');
    case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x202F: return QLatin1Char(' ');
    default: break;
    }
    // An accented letter by its base letter.
    const QString plain = QString(c).normalized(QString::NormalizationForm_KD);
    if (!plain.isEmpty() && plain[0].unicode() < 0x80 && plain[0].unicode() >= 0x20) return plain[0];
    return QLatin1Char('?');
}

} // namespace

QString AsciiStandIns(const QString& text)
{
    QString ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) ascii += c;
        else if (c.unicode() == 0x2026) ascii += QLatin1String("...");
        else if (c.unicode() == 0x20B9) ascii += QLatin1String("Rs");
        else if (!c.isLowSurrogate()) ascii += StandIn(c);
    }
    return ascii;
}

QByteArray MatrixText(const PreparedReport& report, const Progress& progress)
{
    QByteArray text;
    bool condensed = false;
    WalkReport(report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        std::vector<QString> lines = SheetLines(sheet, report.style, CharacterWidthMm);
                        const bool wide = Widest(lines) > NormalColumns;
                        if (wide) {
                            lines = SheetLines(sheet, report.style, CondensedCharacterWidthMm);
                            for (QString& line : lines) line.truncate(CondensedColumns);
                        }
                        if (wide != condensed) text += wide ? CondensedOn : CondensedOff;
                        condensed = wide;
                        for (const QString& line : lines) text += line.toLatin1() + "\r\n";
                        text += '\f';
                    }},
               progress);
    return text;
}

} // namespace pelmora::engine::exports

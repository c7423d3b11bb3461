#include "engine/export/MatrixText.h"

#include "engine/export/TextGrid.h"

#include <algorithm>

namespace pelmora::engine::exports {

namespace {

qsizetype LeadingBlanks(const QString& line)
{
    qsizetype n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
    return n;
}

} // namespace

QByteArray MatrixText(const PreparedReport& report, const Progress& progress)
{
    QString text;
    WalkReport(report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        std::vector<QString> lines = GridLines(CharacterGrid(sheet));
                        std::erase_if(lines, [](const QString& line) { return line.isEmpty(); });
                        qsizetype margin = lines.empty() ? 0 : LeadingBlanks(lines.front());
                        for (const QString& line : lines) margin = std::min(margin, LeadingBlanks(line));
                        for (const QString& line : lines) text += line.mid(margin) + QLatin1String("\r\n");
                        text += QLatin1Char('\f');
                    }},
               progress);
    return text.toUtf8();
}

} // namespace pelmora::engine::exports

#include "reports/ExportName.h"

#include <QRegularExpression>
#include <QStringList>

namespace pelmora::reports {

namespace {

// The longest value that goes into a file name, in bytes of UTF-8: a PAN is
// ten letters and digits, and the name with its extension and a picture's
// number stays far within the 255 bytes that a file system holds.
constexpr qsizetype LongestPart = 50;

// A value of the data file as part of a file name: without the characters
// that a file name cannot hold, or that some file systems refuse, without
// controls and the marks that turn the direction of a text (which would show
// the name's end reversed), its spaces and line breaks made single blanks,
// cut to LongestPart.
QString FileNamePart(const std::string& value)
{
    static const QString unfit = QStringLiteral("/\\:*?\"<>|");
    QString part;
    for (const char32_t c : QString::fromStdString(value).toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph) part += QLatin1Char(' ');
        else if (category != QChar::Other_Control && category != QChar::Other_Format && category != QChar::Other_Surrogate
                 && !(c < 0x80 && unfit.contains(QLatin1Char(char(c)))))
            part += QString::fromUcs4(&c, 1);
    }
    QString cut;
    qsizetype bytes = 0;
    for (const char32_t c : part.simplified().toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        bytes += character.toUtf8().size();
        if (bytes > LongestPart) break;
        cut += character;
    }
    return cut.trimmed();
}

// An assessment year written "2008-2009", "2008-09" or "2008-9" as
// "2008-09"; any other text as it stands.
QString ShortYear(const QString& year)
{
    static const QRegularExpression pair(QStringLiteral("^(\\d{4})-\\d{1,4}$"));
    const QRegularExpressionMatch match = pair.match(year);
    if (!match.hasMatch()) return year;
    const int first = match.captured(1).toInt();
    return QStringLiteral("%1-%2").arg(first).arg((first + 1) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ExportBaseName(const std::string& formNumber, const std::string& pan, const std::string& assessmentYear,
                       bool acknowledgement)
{
    QStringList parts;
    const QString form = FileNamePart(formNumber);
    if (!form.isEmpty()) parts << QStringLiteral("ITR") + form;
    parts << FileNamePart(pan) << ShortYear(FileNamePart(assessmentYear));
    if (acknowledgement) parts << QStringLiteral("Acknowledgement");
    parts.removeAll(QString());
    // A name that begins with a dot would be hidden.
    QString name = parts.join(QLatin1Char(' '));
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    return name;
}

} // namespace pelmora::reports

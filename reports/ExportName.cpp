#include "reports/ExportName.h"

#include <QRegularExpression>
#include <QStringList>

namespace pelmora::reports {

namespace {

// A value of the data file as part of a file name.
QString FileNamePart(const std::string& value)
{
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    return QString::fromStdString(value).remove(unfit).simplified();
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
    return parts.join(QLatin1Char(' '));
}

} // namespace pelmora::reports

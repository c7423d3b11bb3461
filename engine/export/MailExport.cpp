#include "engine/export/MailExport.h"

#include "engine/export/ExportError.h"
#include "engine/export/MailMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace pelmora::engine::exports {

namespace {

// The report's name as a file name: no folder separators, never empty.
QString AttachmentName(const PreparedReport& report, const FormatEntry& entry)
{
    QString name = QString::fromStdString(report.name).replace(QRegularExpression(QStringLiteral("[/\\\\:]")), QStringLiteral("_"));
    if (name.trimmed().isEmpty()) name = QStringLiteral("Report");
    return name + QLatin1Char('.') + EntryText(entry.suffix);
}

QByteArray MediaTypeOf(const QString& file, const FormatEntry& entry)
{
    if (file.endsWith(QLatin1String(".png"))) return "image/png"; // the pictures beside an HTML page
    return QByteArray(entry.mediaType.data(), qsizetype(entry.mediaType.size()));
}

} // namespace

MailRequest NewMailRequest(const MailSettings& settings, const QString& subject)
{
    MailRequest mail;
    mail.subject = subject;
    mail.attachment = settings.attachment;
    mail.account = settings.account;
    return mail;
}

std::optional<MailProblem> ProblemOf(const MailRequest& mail)
{
    const QStringList to = MailAddresses(mail.to);
    if (to.isEmpty()) return MailProblem{MailField::To, QStringLiteral("No recipient is given.")};
    for (const QString& address : to)
        if (const std::optional<QString> reason = AddressProblem(address)) return MailProblem{MailField::To, *reason};
    const QString from = mail.account.from.trimmed();
    if (from.isEmpty()) return MailProblem{MailField::From, QStringLiteral("No sender's address is given.")};
    if (const std::optional<QString> reason = AddressProblem(from)) return MailProblem{MailField::From, *reason};
    if (mail.account.host.trimmed().isEmpty()) return MailProblem{MailField::Server, QStringLiteral("No mail server is given.")};
    return std::nullopt;
}

OutgoingMail ComposeMail(const PreparedReport& report, const MailRequest& mail, const Progress& progress)
{
    if (const std::optional<MailProblem> problem = ProblemOf(mail)) throw ExportError(problem->reason);
    MailContent content{mail.account.from.trimmed(), MailAddresses(mail.to), mail.subject, mail.message, {}};
    const QTemporaryDir folder;
    if (!folder.isValid()) throw ExportError(QStringLiteral("No temporary folder for the attachment: %1").arg(folder.errorString()));
    const FormatEntry& entry = EntryOf(mail.attachment);
    for (const QString& file :
         ExportReport(report, mail.attachment, QDir(folder.path()).filePath(AttachmentName(report, entry)), mail.options, progress)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) throw ExportError(QStringLiteral("The attachment %1 cannot be read.").arg(file));
        content.attachments.push_back({QFileInfo(file).fileName(), MediaTypeOf(file, entry), in.readAll()});
    }
    MailAccount account = mail.account;
    account.from = content.from;
    return {account, content.to, MimeMessage(content)};
}

} // namespace pelmora::engine::exports

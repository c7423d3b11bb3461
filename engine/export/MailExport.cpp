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

// The name as a file name of the format (no folder separators, never
// empty), as an export of the format is named.
QString AttachmentName(QString name, const FormatEntry& entry)
{
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:]")), QStringLiteral("_"));
    if (name.trimmed().isEmpty()) name = QStringLiteral("Report");
    return FileNameOf(name, entry);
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

OutgoingMail ComposeMail(const PreparedReport& report, const MailRequest& mail, const QString& name,
                         const Progress& progress)
{
    if (const std::optional<MailProblem> problem = ProblemOf(mail)) throw ExportError(problem->reason);
    MailContent content{mail.account.from.trimmed(), MailAddresses(mail.to), mail.subject, mail.message, {}};
    const QTemporaryDir folder;
    if (!folder.isValid()) throw ExportError(QStringLiteral("No temporary folder for the attachment: %1").arg(folder.errorString()));
    const FormatEntry& entry = EntryOf(mail.attachment);
    const QString attachment = AttachmentName(name.isEmpty() ? QString::fromStdString(report.name) : name, entry);
    for (const QString& file :
         ExportReport(report, mail.attachment, QDir(folder.path()).filePath(attachment), mail.options, progress)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) throw ExportError(QStringLiteral("The attachment %1 cannot be read.").arg(file));
        content.attachments.push_back({QFileInfo(file).fileName(), MediaTypeOf(file, entry), in.readAll()});
    }
    MailAccount account = mail.account;
    account.from = content.from;
    return {account, content.to, MimeMessage(content)};
}

} // namespace pelmora::engine::exports

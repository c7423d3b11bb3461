#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelmora::engine::exports {

struct MailAttachment {
    QString fileName;
    QByteArray mediaType;
    QByteArray data;
};

struct MailContent {
    QString from;
    QStringList to;
    QString subject;
    QString text;
    std::vector<MailAttachment> attachments;
};

// The addresses of a recipient field: separated by commas, semicolons or
// blanks.
QStringList MailAddresses(const QString& field);

// Why text is not one e-mail address; nullopt when it is one.
std::optional<QString> AddressProblem(const QString& text);

// The message as an SMTP server takes it: MIME, lines ended by CR LF, the
// text and the attachments in base64, the subject encoded when it is not
// plain ASCII.
QByteArray MimeMessage(const MailContent& mail, const QDateTime& date = QDateTime::currentDateTime());

} // namespace pelmora::engine::exports

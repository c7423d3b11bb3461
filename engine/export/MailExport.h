#pragma once

#include "engine/export/EngineSettings.h"
#include "engine/export/ExportFormats.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelmora::engine::exports {

// An e-mail export as the dialog fills it in.
struct MailRequest {
    QString to; // one or more addresses
    QString subject;
    QString message;
    Format attachment = Format::Pdf;
    ExportOptions options;
    MailAccount account;
};

// A request as the e-mail dialog first offers it: the report's name as the
// subject, the kept account and attachment format, no recipient or message.
MailRequest NewMailRequest(const MailSettings& settings, const QString& subject);

// The fields of a request that must hold before anything is sent.
enum class MailField { To, From, Server };

struct MailProblem {
    MailField field;
    QString reason; // as the user reads it
};

// The first field of the request that keeps it from being sent: no
// recipient or one that is not an address, no sender's address or a
// malformed one, no server; nullopt when it can be sent.
std::optional<MailProblem> ProblemOf(const MailRequest& mail);

// A message ready for the server.
struct OutgoingMail {
    MailAccount account;
    QStringList to;
    QByteArray message; // MIME, with its attachments
};

// Exports the report in the attachment's format into a folder of its own,
// under the file name an export of the format proposes for the name (the
// report's name where it is empty), and puts every file written, with the
// message, into one mail to the recipients. Throws ExportError with the
// reason, the request's problem first.
OutgoingMail ComposeMail(const PreparedReport& report, const MailRequest& mail, const QString& name = {},
                         const Progress& progress = {});

} // namespace pelmora::engine::exports

#pragma once

#include "engine/export/EngineSettings.h"

#include <QByteArray>
#include <QStringList>

namespace pelmora::engine::exports {

// Sends a message through the account's SMTP server with libcurl: by TLS
// from the start on port 465, else by STARTTLS whenever the server offers
// it. A login is only ever sent encrypted: a server that offers no TLS gets
// no password. Throws ExportError with the reason when the mail is not
// taken; the password appears in no message.
void SendMail(const MailAccount& account, const QStringList& recipients, const QByteArray& message);

} // namespace pelmora::engine::exports

#pragma once

#include "engine/export/EngineSettings.h"
#include "engine/export/plugins/MailPlugin.h"

#include <QByteArray>
#include <QStringList>

namespace pelmora::engine::exports {

// Sends a message through the account's SMTP server with libcurl (through
// its plugin): by TLS from the start on port 465, else by STARTTLS whenever
// the server offers it. A login is only ever sent encrypted: a server that
// offers no TLS gets no password. Throws ExportError when the mail plugin
// cannot be loaded.
//
// Send runs on one thread (a worker's, so that a slow server holds up no
// window); Cancel may be called from any other thread while it runs, or
// before, and makes it return at once.
class SmtpSender {
public:
    SmtpSender();
    ~SmtpSender();
    SmtpSender(const SmtpSender&) = delete;
    SmtpSender& operator=(const SmtpSender&) = delete;

    // True when the server took the message, false when it was cancelled.
    // Throws ExportError with the reason when the server did not take it;
    // the password appears in no message.
    bool Send(const MailAccount& account, const QStringList& recipients, const QByteArray& message);
    void Cancel();

private:
    const MailPlugin& plugin_;
    void* sender_;
};

} // namespace pelmora::engine::exports

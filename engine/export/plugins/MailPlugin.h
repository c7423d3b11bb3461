#pragma once

#include "engine/export/EngineSettings.h"

#include <QByteArray>
#include <QStringList>

namespace pelmora::engine::exports {

// libcurl: a message sent through an SMTP server (plugin "mail"); what
// SmtpSender says of sending and cancelling holds for these functions.
struct MailPlugin {
    void* (*create)();
    void (*destroy)(void* sender);
    bool (*send)(void* sender, const MailAccount& account, const QStringList& recipients, const QByteArray& message);
    void (*cancel)(void* sender);
};

} // namespace pelmora::engine::exports

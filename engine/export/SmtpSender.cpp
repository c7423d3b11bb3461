#include "engine/export/SmtpSender.h"

#include "engine/export/Plugin.h"

namespace pelmora::engine::exports {

SmtpSender::SmtpSender() : plugin_(Plugin<MailPlugin>("mail")), sender_(plugin_.create()) {}

SmtpSender::~SmtpSender() { plugin_.destroy(sender_); }

void SmtpSender::Cancel() { plugin_.cancel(sender_); }

bool SmtpSender::Send(const MailAccount& account, const QStringList& recipients, const QByteArray& message)
{
    return plugin_.send(sender_, account, recipients, message);
}

} // namespace pelmora::engine::exports

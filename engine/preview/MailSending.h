#pragma once

#include "engine/export/MailExport.h"

class QWidget;

namespace pelmora::engine::preview {

// The title of the mail's dialog and of the boxes that show its progress.
inline constexpr const char* SendByMailTitle = "Send by e-mail";

// Sends the message on a worker thread while a progress box with a Cancel
// button stands over the parent, which keeps painting and serving its
// events; returns when the transfer has ended. True when the server took
// the message, false when the user cancelled it; throws what the transfer
// threw (ExportError with the reason when the server did not take it).
bool SendWithProgress(QWidget* parent, const exports::OutgoingMail& mail);

} // namespace pelmora::engine::preview

#pragma once

#include "engine/export/EngineSettings.h"
#include "engine/export/ExportFormats.h"

#include <QString>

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

// Exports the report in the attachment's format into a folder of its own
// (the report's name as the file name) and sends every file written, with
// the message, to the recipients. Throws ExportError with the reason.
void MailReport(const PreparedReport& report, const MailRequest& mail, const Progress& progress = {});

} // namespace pelmora::engine::exports

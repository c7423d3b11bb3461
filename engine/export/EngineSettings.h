#pragma once

#include "engine/export/ExportFormats.h"

#include <QString>

namespace pelmora::engine::exports {

// The account an e-mail export is sent through.
struct MailAccount {
    QString from; // the sender's address
    QString host;
    int port = 25;
    QString login; // empty: the server takes mail without a login
    QString password;
    bool rememberPassword = false;
};

// What the e-mail dialog offers next time: the account and the format of
// the attachment.
struct MailSettings {
    MailAccount account;
    Format attachment = Format::Pdf;
};

// The report engine's own settings, kept in a settings file of the program
// (by default Pelmora/ReportEngine.ini in the user's configuration folder):
// the e-mail account and attachment format, the printer last chosen for
// dot-matrix printing and the folder last exported to. The file is readable by its owner only, and a
// password is kept in it only when the user asks for that.
class EngineSettings {
public:
    explicit EngineSettings(QString file = DefaultFile());
    static QString DefaultFile();

    MailSettings Mail() const;
    void SaveMail(const MailSettings& mail);

    QString DotMatrixPrinter() const;
    void SaveDotMatrixPrinter(const QString& printer);

    // The folder last exported to; empty before the first export.
    QString ExportFolder() const;
    void SaveExportFolder(const QString& folder);

    const QString& File() const { return file_; }

private:
    QString file_;
};

} // namespace pelmora::engine::exports

#pragma once

#include "engine/export/ExportFormats.h"

#include <QString>

#include <functional>

namespace pelmora::engine::exports {

class SettingsText;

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

// The report engine's own settings, kept in a settings file (by default
// ReportEngine.ini in the configuration folder of the application, as the
// program names itself): the e-mail account and attachment format, the
// printer last chosen for dot-matrix printing and the folder last exported
// to. The file is readable by its owner only from its first byte, and a
// password is kept in it only when the user asks for that. It is written
// whole, as every file is (files/AtomicFile.h): a link of that name is
// replaced, never followed, neither when it is read nor when it is written.
// A file that cannot be read gives the defaults.
class EngineSettings {
public:
    explicit EngineSettings(QString file = DefaultFile());
    static QString DefaultFile();

    MailSettings Mail() const;
    QString DotMatrixPrinter() const;

    // Each returns why the settings could not be saved ("Unable to write to
    // FILE: REASON"), or an empty text once they are.
    QString SaveMail(const MailSettings& mail);
    QString SaveDotMatrixPrinter(const QString& printer);

    // The folder last exported to; empty before the first export.
    QString ExportFolder() const;
    QString SaveExportFolder(const QString& folder);

    const QString& File() const { return file_; }

private:
    // Writes the settings, changed by write, as the whole new file.
    QString Save(const std::function<void(SettingsText&)>& write);

    QString file_;
};

} // namespace pelmora::engine::exports

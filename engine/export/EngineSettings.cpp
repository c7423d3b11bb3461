#include "engine/export/EngineSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace pelmora::engine::exports {

namespace {

// Settings file, group and keys.
constexpr auto MailGroup = "Mail";
constexpr auto FromKey = "From";
constexpr auto HostKey = "Host";
constexpr auto PortKey = "Port";
constexpr auto LoginKey = "Login";
constexpr auto PasswordKey = "Password";
constexpr auto RememberKey = "RememberPassword";
constexpr auto AttachmentKey = "Attachment";
constexpr auto DotMatrixGroup = "DotMatrix";
constexpr auto PrinterKey = "Printer";
constexpr auto ExportGroup = "Export";
constexpr auto FolderKey = "Folder";

QString Key(const char* group, const char* key) { return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key); }

void OwnerOnly(const QString& file) { QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

} // namespace

EngineSettings::EngineSettings(QString file) : file_(std::move(file)) {}

QString EngineSettings::DefaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Pelmora/ReportEngine.ini"));
}

MailSettings EngineSettings::Mail() const
{
    const QSettings s(file_, QSettings::IniFormat);
    MailSettings mail;
    mail.account.from = s.value(Key(MailGroup, FromKey)).toString();
    mail.account.host = s.value(Key(MailGroup, HostKey)).toString();
    mail.account.port = s.value(Key(MailGroup, PortKey), 25).toInt();
    mail.account.login = s.value(Key(MailGroup, LoginKey)).toString();
    mail.account.rememberPassword = s.value(Key(MailGroup, RememberKey), false).toBool();
    if (mail.account.rememberPassword) mail.account.password = s.value(Key(MailGroup, PasswordKey)).toString();
    const QString suffix = s.value(Key(MailGroup, AttachmentKey)).toString();
    for (const FormatEntry& entry : Formats())
        if (suffix == QLatin1String(entry.suffix.data(), qsizetype(entry.suffix.size()))) mail.attachment = entry.format;
    return mail;
}

void EngineSettings::SaveMail(const MailSettings& mail)
{
    {
        QSettings s(file_, QSettings::IniFormat);
        s.setValue(Key(MailGroup, FromKey), mail.account.from);
        s.setValue(Key(MailGroup, HostKey), mail.account.host);
        s.setValue(Key(MailGroup, PortKey), mail.account.port);
        s.setValue(Key(MailGroup, LoginKey), mail.account.login);
        s.setValue(Key(MailGroup, RememberKey), mail.account.rememberPassword);
        if (mail.account.rememberPassword) s.setValue(Key(MailGroup, PasswordKey), mail.account.password);
        else s.remove(Key(MailGroup, PasswordKey));
        const std::string_view suffix = EntryOf(mail.attachment).suffix;
        s.setValue(Key(MailGroup, AttachmentKey), QString::fromUtf8(suffix.data(), qsizetype(suffix.size())));
    }
    OwnerOnly(file_);
}

QString EngineSettings::DotMatrixPrinter() const
{
    return QSettings(file_, QSettings::IniFormat).value(Key(DotMatrixGroup, PrinterKey)).toString();
}

void EngineSettings::SaveDotMatrixPrinter(const QString& printer)
{
    QSettings(file_, QSettings::IniFormat).setValue(Key(DotMatrixGroup, PrinterKey), printer);
    OwnerOnly(file_);
}

QString EngineSettings::ExportFolder() const
{
    return QSettings(file_, QSettings::IniFormat).value(Key(ExportGroup, FolderKey)).toString();
}

void EngineSettings::SaveExportFolder(const QString& folder)
{
    QSettings(file_, QSettings::IniFormat).setValue(Key(ExportGroup, FolderKey), folder);
    OwnerOnly(file_);
}

} // namespace pelmora::engine::exports

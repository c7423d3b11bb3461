// The e-mail export, sent to a mail server that the test runs on
// 127.0.0.1 and read back with Python's email module; the account as the
// settings file keeps it.

#include "engine/export/EngineSettings.h"
#include "engine/export/ExportError.h"
#include "engine/export/MailExport.h"
#include "engine/export/SmtpSender.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/SmtpSink.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>

namespace pelmora::test {
namespace {

using namespace engine::exports;

MailRequest Mail(int port, Format attachment)
{
    MailRequest mail;
    mail.to = QStringLiteral("ca@example.org; office@example.in");
    mail.subject = QStringLiteral("Acknowledgement \u20b9 2009-10\r\nBcc: someone@example.net");
    mail.message = QStringLiteral("Dear Sir,\nthe acknowledgement is attached.\n");
    mail.attachment = attachment;
    mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), port, {}, {}, false};
    return mail;
}

// Composes the message and sends it on this thread.
void MailReport(const engine::PreparedReport& report, const MailRequest& mail)
{
    const OutgoingMail outgoing = ComposeMail(report, mail);
    EXPECT_TRUE(SmtpSender().Send(outgoing.account, outgoing.to, outgoing.message));
}

// The message the sink took, read by Python; its attachments land in the
// folder.
QJsonObject ReadMessage(const SmtpSink::Session& session, const TempFolder& folder)
{
    const std::string file = folder.Write("message.eml", session.data);
    const std::string json = RunReader("mail_parts.py", file);
    const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_FALSE(read.isEmpty()) << json;
    return read;
}

TEST(MailExport, SendsTheMessageAndThePdfToEveryRecipient)
{
    const engine::PreparedReport& ack = ReportsUnderTest().back().report;
    SmtpSink sink;
    MailReport(ack, Mail(sink.Port(), Format::Pdf));
    const SmtpSink::Session& session = sink.Received();
    EXPECT_EQ(session.mailFrom, "filer@example.org");
    EXPECT_EQ(session.recipients, (std::vector<std::string>{"ca@example.org", "office@example.in"}));

    TempFolder folder;
    const QJsonObject message = ReadMessage(session, folder);
    EXPECT_EQ(message[QStringLiteral("subject")].toString(), QStringLiteral("Acknowledgement \u20b9 2009-10 Bcc: someone@example.net"));
    EXPECT_FALSE(message[QStringLiteral("headers")].toArray().contains(QStringLiteral("Bcc")));
    // Text travels with CR LF line ends.
    EXPECT_EQ(message[QStringLiteral("text")].toString(), QStringLiteral("Dear Sir,\r\nthe acknowledgement is attached.\r\n"));
    const QJsonArray attachments = message[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject()[QStringLiteral("filename")].toString(), QStringLiteral("Acknowledgement.pdf"));
    EXPECT_EQ(attachments[0].toObject()[QStringLiteral("content_type")].toString(), QStringLiteral("application/pdf"));
    const std::string pdf = (folder.Path() / "Acknowledgement.pdf").string();
    EXPECT_EQ(Missing(ExpectedTexts(ack.sheets[0]), CommandOutput("pdftotext -layout '" + pdf + "' -")), std::vector<std::string>{});
}

TEST(MailExport, AttachesEveryFileOfTheChosenFormat)
{
    const struct {
        Format format;
        std::size_t report;
        std::vector<std::pair<const char*, const char*>> files; // name, type
    } cases[] = {
        {Format::Html, 1, {{"Acknowledgement.html", "text/html"}, {"Acknowledgement-picture-1.png", "image/png"}}},
        {Format::Jpeg, 0, {{"Arrangements-1.jpg", "image/jpeg"}, {"Arrangements-2.jpg", "image/jpeg"}}},
        {Format::Ods, 0, {{"Arrangements.ods", "application/vnd.oasis.opendocument.spreadsheet"}}},
        {Format::ExcelXml, 1, {{"Acknowledgement table.xml", "application/xml"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EntryOf(c.format).caption));
        SmtpSink sink;
        MailReport(ReportsUnderTest()[c.report].report, Mail(sink.Port(), c.format));
        TempFolder folder;
        const QJsonArray attachments = ReadMessage(sink.Received(), folder)[QStringLiteral("attachments")].toArray();
        ASSERT_EQ(std::size_t(attachments.size()), c.files.size());
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const QJsonObject a = attachments[int(i)].toObject();
            EXPECT_EQ(a[QStringLiteral("filename")].toString().toStdString(), c.files[i].first);
            EXPECT_EQ(a[QStringLiteral("content_type")].toString().toStdString(), c.files[i].second);
            EXPECT_GT(a[QStringLiteral("size")].toInt(), 0);
        }
    }
}

TEST(MailExport, APasswordIsNeverSentToAServerWithoutEncryption)
{
    SmtpSink sink(true);
    MailRequest mail = Mail(sink.Port(), Format::Pdf);
    mail.account.login = QStringLiteral("filer");
    mail.account.password = QStringLiteral("Secret-Word-42");
    try {
        MailReport(TwoSheetReport(), mail);
        ADD_FAILURE() << "sent";
    } catch (const ExportError& error) {
        EXPECT_EQ(std::string(error.what()), "The mail cannot be sent through 127.0.0.1: the server offers no encryption, and "
                                             "the password is not sent unencrypted");
    }
    const std::string transcript = sink.Received().transcript;
    EXPECT_EQ(transcript.find("AUTH"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("Secret"), std::string::npos);
    EXPECT_EQ(transcript.find(QByteArray("\0filer\0Secret-Word-42", 21).toBase64().toStdString()), std::string::npos);
}

TEST(MailExport, NamesWhatIsWrongBeforeItConnects)
{
    const std::pair<std::function<void(MailRequest&)>, std::string> cases[] = {
        {[](MailRequest& m) { m.to = QStringLiteral("ca@example.org, not an address"); }, "\"not\" is not an e-mail address."},
        {[](MailRequest& m) { m.to.clear(); }, "No recipient is given."},
        {[](MailRequest& m) { m.account.from = QStringLiteral("filer"); }, "\"filer\" is not an e-mail address."},
        {[](MailRequest& m) { m.account.host.clear(); }, "No mail server is given."},
    };
    for (const auto& [change, reason] : cases) {
        MailRequest mail = Mail(25, Format::Pdf);
        change(mail);
        try {
            MailReport(TwoSheetReport(), mail);
            ADD_FAILURE() << "sent";
        } catch (const ExportError& error) {
            EXPECT_EQ(std::string(error.what()), reason);
        }
    }
}

TEST(EngineSettings, KeepTheAccountAndAPasswordOnlyWhenAsked)
{
    TempFolder folder;
    const QString file = PathIn(folder, "ReportEngine.ini");
    EngineSettings settings(file);
    EXPECT_EQ(settings.Mail().account.port, 25);
    EXPECT_EQ(settings.Mail().attachment, Format::Pdf);

    MailSettings mail{{QStringLiteral("filer@example.org"), QStringLiteral("smtp.example.org"), 587, QStringLiteral("filer"),
                       QStringLiteral("Secret-Word-42"), false},
                      Format::Odt};
    settings.SaveMail(mail);
    EXPECT_EQ(ReadText(file.toStdString()).find("Secret"), std::string::npos);
    MailSettings read = EngineSettings(file).Mail();
    EXPECT_EQ(read.account.host, QStringLiteral("smtp.example.org"));
    EXPECT_EQ(read.account.port, 587);
    EXPECT_EQ(read.account.login, QStringLiteral("filer"));
    EXPECT_EQ(read.account.password, QString());
    EXPECT_EQ(read.attachment, Format::Odt);

    mail.account.rememberPassword = true;
    settings.SaveMail(mail);
    EXPECT_EQ(EngineSettings(file).Mail().account.password, QStringLiteral("Secret-Word-42"));
    EXPECT_EQ(std::filesystem::status(file.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    mail.account.rememberPassword = false;
    settings.SaveMail(mail);
    EXPECT_EQ(ReadText(file.toStdString()).find("Secret"), std::string::npos);

    settings.SaveDotMatrixPrinter(QStringLiteral("Epson-LX-300"));
    EXPECT_EQ(EngineSettings(file).DotMatrixPrinter(), QStringLiteral("Epson-LX-300"));
}

} // namespace
} // namespace pelmora::test

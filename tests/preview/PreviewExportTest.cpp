// The preview's Export menu driven as a user would: each filter asks for
// what it needs, writes the whole report, opens what it should, shows a
// failure with its reason; the e-mail and dot-matrix commands remember
// their settings.

#include "engine/Units.h"
#include "engine/export/EngineSettings.h"
#include "engine/preview/MailDialog.h"
#include "engine/preview/SheetView.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/SmtpSink.h"
#include "tests/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace pelmora::test {
namespace {

using engine::exports::Format;

QAction* MenuAction(const Preview& p, const QString& text)
{
    for (QAction* action : p.window->ExportMenu()->actions())
        if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
    ADD_FAILURE() << "no menu entry " << text.toStdString();
    return nullptr;
}

TEST(PreviewExport, TheMenuOffersEveryFilterEMailAndDotMatrixPrintingEachWithALetterOfItsOwn)
{
    Preview p;
    QStringList entries;
    QSet<QChar> keys;
    for (const QAction* action : p.window->ExportMenu()->actions()) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        entries << QString(text).remove(QLatin1Char('&'));
        ASSERT_EQ(text.count(QLatin1Char('&')), 1) << text.toStdString();
        keys.insert(text[text.indexOf(QLatin1Char('&')) + 1].toUpper());
    }
    EXPECT_EQ(keys.size(), entries.size()) << "two entries share a letter";

    // Alt+E opens the menu.
    bool opened = false;
    QObject::connect(p.window->ExportMenu(), &QMenu::aboutToShow, p.window.get(), [&] {
        opened = true;
        QTimer::singleShot(0, p.window->ExportMenu(), &QMenu::close);
    });
    p.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.window.get()));
    QTest::keyClick(p.window->View(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000));
    EXPECT_EQ(entries, (QStringList{"PDF file...", "HTML file...", "Excel table (xlsx)...", "Excel table (XML)...",
                                    "RTF file...", "BMP image...", "JPEG image...", "TIFF image...", "GIF image...",
                                    "Simple text file...", "CSV file...", "Text for matrix printers...",
                                    "OpenDocument spreadsheet...", "OpenDocument text...", "E-mail...",
                                    "Dot-matrix printer..."}));
}

TEST(PreviewExport, AFilterWritesTheWholeReportToTheChosenFileOpensOnlyPdfAndRtfAndNamesAFileItDoesNotOpen)
{
    const QString notOpened = QStringLiteral("\nThe desktop found no program to open it.");
    const struct {
        const char* entry;
        const char* file;
        bool desktopOpens; // a PDF or RTF file
        bool opened;
        QString toldAfterTheName;
    } cases[] = {
        {"CSV file...", "report.csv", true, false, QString()},
        {"RTF file...", "report.rtf", true, true, QString()},
        {"OpenDocument text...", "report.odt", true, false, QString()},
        {"PDF file...", "report.pdf", true, true, QString()},
        {"PDF file...", "report.pdf", false, false, notOpened},
        {"RTF file...", "report.rtf", false, false, notOpened},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.desktopOpens ? "" : ", no program to open it"));
        TempFolder folder;
        Preview p;
        p.answers.desktopOpens = c.desktopOpens;
        p.answers.exportPath = PathIn(folder, c.file);
        folder.Write(c.file, "an older export");
        MenuAction(p, QString::fromLatin1(c.entry))->trigger();
        EXPECT_TRUE(p.answers.errors.empty());
        EXPECT_NE(ReadText(p.answers.exportPath.toStdString()), "an older export");
        EXPECT_EQ(p.answers.opened.size(), c.opened ? 1u : 0u);
        const std::vector<QString> told{QStringLiteral("The report was written to\n") + p.answers.exportPath + c.toldAfterTheName};
        EXPECT_EQ(p.answers.informed, c.opened ? std::vector<QString>{} : told);
    }
    TempFolder folder;
    Preview p;
    p.answers.exportPath = PathIn(folder, "report.txt");
    p.window->Export(Format::Text);
    const std::string text = ReadText(p.answers.exportPath.toStdString());
    for (const char* expected : {"Bank 1", "Bank 60", "Pune"}) EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST(PreviewExport, TheFileDialogStartsInTheFolderLastExportedToElseTheReturnsUnderTheReturnsName)
{
    TempFolder firstReturn, secondReturn, exported;
    const auto in = [](const TempFolder& folder, const char* file) { return PathIn(folder, file); };
    const auto folderOf = [](const TempFolder& folder) { return QString::fromStdString(folder.Path().string()); };
    Preview p;
    p.window->SetExportStart({folderOf(firstReturn), QStringLiteral("ITR2 AKXPN4821Q 2008-09")});
    EXPECT_EQ(p.window->SuggestedExportFile(Format::Pdf), in(firstReturn, "ITR2 AKXPN4821Q 2008-09.pdf"));

    p.answers.exportPath = in(exported, "first client.pdf");
    p.window->ExportPdf();
    EXPECT_EQ(p.answers.suggestedFiles, std::vector<QString>{in(firstReturn, "ITR2 AKXPN4821Q 2008-09.pdf")});
    EXPECT_EQ(p.window->SuggestedExportFile(Format::Csv), in(exported, "ITR2 AKXPN4821Q 2008-09.csv"));
    // The next return's preview.
    p.window->SetExportStart({folderOf(secondReturn), QStringLiteral("ITR4 BBZPK1234L 2009-10 Acknowledgement")});
    EXPECT_EQ(p.window->SuggestedExportFile(Format::Html), in(exported, "ITR4 BBZPK1234L 2009-10 Acknowledgement.html"));

    std::filesystem::remove_all(exported.Path());
    EXPECT_EQ(p.window->SuggestedExportFile(Format::Pdf), in(secondReturn, "ITR4 BBZPK1234L 2009-10 Acknowledgement.pdf"));
    // The XML table is not to be taken for a return beside the returns.
    EXPECT_EQ(p.window->SuggestedExportFile(Format::ExcelXml),
              in(secondReturn, "ITR4 BBZPK1234L 2009-10 Acknowledgement table.xml"));
    p.window->SetExportStart({});
    EXPECT_EQ(p.window->SuggestedExportFile(Format::Pdf),
              QDir::home().filePath(QString::fromStdString(p.window->Report().name) + ".pdf"));
}

TEST(PreviewExport, APictureFormatAsksForTheResolutionFirst)
{
    TempFolder folder;
    Preview p;
    p.answers.exportPath = PathIn(folder, "report.jpg");
    p.answers.resolution = std::nullopt; // cancelled: no file is asked for
    p.window->Export(Format::Jpeg);
    EXPECT_TRUE(p.answers.askedFormats.empty());
    p.answers.resolution = 150;
    p.window->Export(Format::Jpeg);
    EXPECT_EQ(p.answers.askedFormats, std::vector<std::string>{"JPEG image"});
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"report-1.jpg", "report-2.jpg", "report-3.jpg"}));
    EXPECT_EQ(QImage(PathIn(folder, "report-3.jpg")).width(), qRound(210 / engine::MmPerInch * 150));
    // The pictures bear other names than the one chosen: the preview names them.
    EXPECT_EQ(p.answers.informed, std::vector<QString>{QStringLiteral("The 3 pages were written as report-1.jpg to report-3.jpg in the folder\n%1")
                                                           .arg(QString::fromStdString(folder.Path().string()))});
}

// Calls back on each paint of a widget of a name, wherever it stands.
class PaintWatch : public QObject {
public:
    PaintWatch(QString name, std::function<void(QWidget&)> painted)
        : name_(std::move(name)), painted_(std::move(painted))
    {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == name_) painted_(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    QString name_;
    std::function<void(QWidget&)> painted_;
};

// The width a window's title bar needs for the title whole: the title in
// bold, clear of a button at either end.
int TitleBarNeeds(const QWidget& window)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) +
           2 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

// The progress box says in its title what is exported, is wide enough to
// show that title whole, and is painted before the work of the first sheet
// holds the window.
TEST(PreviewExport, CancelStopsALongExportBetweenSheetsAndLeavesNoFile)
{
    const struct {
        const char* title;
        std::function<void(Preview&, const TempFolder&)> start;
    } cases[] = {
        {"Export to TIFF image", // one file
         [](Preview& p, const TempFolder& folder) {
             p.answers.exportPath = PathIn(folder, "report");
             p.window->Export(Format::Tiff);
         }},
        {"Export to GIF image", // a file per sheet
         [](Preview& p, const TempFolder& folder) {
             p.answers.exportPath = PathIn(folder, "report");
             p.window->Export(Format::Gif);
         }},
        {"Export to OpenDocument spreadsheet", // the longest title
         [](Preview& p, const TempFolder& folder) {
             p.answers.exportPath = PathIn(folder, "report");
             p.window->Export(Format::Ods);
         }},
        {"Send by e-mail", // the attachment; nothing is sent
         [](Preview& p, const TempFolder&) {
             engine::exports::MailRequest mail;
             mail.to = QStringLiteral("ca@example.org");
             mail.attachment = Format::Tiff;
             mail.options.dotsPerInch = 300;
             mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), 25, {}, {}, false};
             p.answers.mail = mail;
             p.window->SendByMail();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempFolder folder;
        Preview p({}, 10 * ThreeSheetsOfPayments);
        p.answers.resolution = 300;
        std::optional<int> doneWhenPainted;
        const PaintWatch watch(QStringLiteral("exportProgress"), [&](QWidget& box) {
            if (!doneWhenPainted) doneWhenPainted = static_cast<QProgressDialog&>(box).value();
        });
        // The progress box is cancelled as soon as it has been painted.
        std::optional<int> doneWhenCancelled;
        QString title;
        int width = 0, titleBarNeeds = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            auto* box = p.window->findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
            if (!box || !box->isVisible() || !doneWhenPainted || doneWhenCancelled) return;
            doneWhenCancelled = box->value();
            title = box->windowTitle();
            width = box->width();
            titleBarNeeds = TitleBarNeeds(*box);
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        ticker.start();
        c.start(p, folder);
        ASSERT_TRUE(doneWhenCancelled) << "no progress box";
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        EXPECT_GE(width, titleBarNeeds);
        EXPECT_EQ(doneWhenPainted, 0);
        EXPECT_LT(*doneWhenCancelled + 1, p.window->PageCount());
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{});
        EXPECT_TRUE(p.answers.errors.empty());
        EXPECT_TRUE(p.answers.informed.empty());
    }
}

TEST(PreviewExport, AFileNamedWithoutItsFormatsExtensionGetsIt)
{
    const struct {
        Format format;
        const char* chosen;
        const char* written;
    } cases[] = {
        {Format::Pdf, "report", "report.pdf"},
        {Format::Pdf, "REPORT.PDF", "REPORT.PDF"},
        {Format::Html, "report.htm", "report.htm"},
        {Format::Csv, "report.v2", "report.v2.csv"},
        {Format::Text, "report.pdf", "report.pdf.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        TempFolder folder;
        Preview p;
        p.answers.exportPath = PathIn(folder, c.chosen);
        p.window->Export(c.format);
        EXPECT_TRUE(p.answers.errors.empty());
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.written});
    }
}

TEST(PreviewExport, AFailedExportShowsItsReasonAndACancelledOneDoesNothing)
{
    Preview p;
    p.answers.exportPath = QStringLiteral("/nonexistent/folder/report.xlsx");
    p.window->Export(Format::Xlsx);
    EXPECT_EQ(p.answers.errors,
              std::vector<QString>{QStringLiteral("Unable to write to /nonexistent/folder/report.xlsx: No such folder")});
    p.answers.errors.clear();
    p.answers.exportPath.clear();
    p.window->Export(Format::Ods);
    EXPECT_TRUE(p.answers.errors.empty());
}

TEST(PreviewExport, AnErrorBoxSaysInItsTitleWhatFailedAndInItsTextWhy)
{
    const struct {
        const char* title;
        const char* why; // a part of the text
        std::function<void(Preview&)> fail;
    } cases[] = {
        {"Printing failed", "The report could not be printed.",
         [](Preview& p) {
             p.answers.print = [](QPrinter& printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(QStringLiteral("/nonexistent/folder/printed.pdf"));
                 return true;
             };
             p.window->Print();
         }},
        {"Export to Excel table (xlsx) failed", "Unable to write to /nonexistent/folder/report.xlsx: No such folder",
         [](Preview& p) {
             p.answers.exportPath = QStringLiteral("/nonexistent/folder/report.xlsx");
             p.window->Export(Format::Xlsx);
         }},
        {"E-mail not sent", "",
         [](Preview& p) {
             SmtpSink sink(true); // refuses the login
             engine::exports::MailRequest mail;
             mail.to = QStringLiteral("ca@example.org");
             mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), sink.Port(),
                             QStringLiteral("filer"), QStringLiteral("wrong"), true};
             p.answers.mail = mail;
             p.window->SendByMail();
             sink.Received();
         }},
        {"Dot-matrix printing failed", "Printers are set up in CUPS", [](Preview& p) { p.window->PrintOnDotMatrix(); }},
        {"Page setup failed", "The following error(s) have occured:",
         [](Preview& p) {
             p.failNext = true;
             p.window->ApplyPageSetup(engine::PageSetup{});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Preview p;
        c.fail(p);
        EXPECT_EQ(p.answers.errorTitles, std::vector<QString>{QString::fromLatin1(c.title)});
        ASSERT_EQ(p.answers.errors.size(), 1u);
        EXPECT_TRUE(p.answers.errors[0].contains(QString::fromLatin1(c.why))) << p.answers.errors[0].toStdString();
    }
}

// A name the user chose, or the folder of the return, can hold control
// characters; the boxes show them escaped.
TEST(PreviewExport, TheBoxesShowTheControlCharactersOfAFileNameEscaped)
{
    const std::string odd = "a\x01\x1b[31m";
    const QString shown = QStringLiteral("a\\x01\\x1b[31m");
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / odd);
    const QString there = QString::fromStdString((folder.Path() / odd).string());
    const QString escapedThere = QString::fromStdString(folder.Path().string()) + QLatin1Char('/') + shown;
    const struct {
        Format format;
        QString path;
        std::vector<QString> errors;
        std::vector<QString> informed;
    } cases[] = {
        {Format::Xlsx, QStringLiteral("/nonexistent/") + QString::fromStdString(odd) + QStringLiteral("/report.xlsx"),
         {QStringLiteral("Unable to write to /nonexistent/") + shown + QStringLiteral("/report.xlsx: No such folder")}, {}},
        {Format::Text, there + QStringLiteral("/report.txt"), {},
         {QStringLiteral("The report was written to\n") + escapedThere + QStringLiteral("/report.txt")}},
        {Format::Jpeg, there + QStringLiteral("/report.jpg"), {},
         {QStringLiteral("The 3 pages were written as report-1.jpg to report-3.jpg in the folder\n") + escapedThere}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::exports::EntryOf(c.format).caption));
        Preview p;
        p.answers.resolution = 96;
        p.answers.exportPath = c.path;
        p.window->Export(c.format);
        EXPECT_EQ(p.answers.errors, c.errors);
        EXPECT_EQ(p.answers.informed, c.informed);
    }
}

// The boxes show their texts as they stand, never as markup.
TEST(PreviewExport, TheStandardBoxesShowTheirTextsAsTheyStand)
{
    const engine::preview::PreviewDialogs dialogs = engine::preview::StandardPreviewDialogs();
    const QString text = QStringLiteral("Unable to write to /tmp/<b>bold</b>/<img src=\"x.png\">.pdf");
    const std::function<void()> boxes[] = {
        [&] { dialogs.showError(nullptr, QStringLiteral("Export failed"), text); },
        [&] { dialogs.inform(nullptr, text); },
    };
    for (const auto& show : boxes) {
        std::optional<Qt::TextFormat> format;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            format = box->textFormat();
            EXPECT_EQ(box->text(), text);
            box->close();
        });
        show();
        EXPECT_EQ(format, Qt::PlainText);
    }
}

TEST(PreviewExport, EMailSendsTheReportAndKeepsTheAccount)
{
    SmtpSink sink;
    Preview p;
    engine::exports::MailRequest mail;
    mail.to = QStringLiteral("ca@example.org");
    mail.subject = QStringLiteral("Arrangements");
    mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), sink.Port(), {},
                    QStringLiteral("typed-but-not-kept"), false};
    p.answers.mail = mail;
    MenuAction(p, QStringLiteral("E-mail..."))->trigger();
    const SmtpSink::Session& session = sink.Received();
    EXPECT_TRUE(p.answers.errors.empty()) << p.answers.errors.front().toStdString();
    EXPECT_EQ(session.recipients, std::vector<std::string>{"ca@example.org"});
    EXPECT_NE(session.data.find("Content-Type: application/pdf; name=\"Arrangements.pdf\""), std::string::npos);
    const engine::exports::MailSettings kept = engine::exports::EngineSettings(p.answers.SettingsFile()).Mail();
    EXPECT_EQ(kept.account.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(kept.account.port, sink.Port());
    EXPECT_EQ(ReadText(p.answers.SettingsFile().toStdString()).find("typed-but-not-kept"), std::string::npos);
    EXPECT_EQ(p.answers.informed, std::vector<QString>{QStringLiteral("The message was sent to ca@example.org.")});
    // The next message starts afresh from the kept account.
    p.window->SendByMail();
    ASSERT_EQ(p.answers.mailStarts.size(), 2u);
    EXPECT_TRUE(p.answers.mailStarts[1].to.isEmpty());
    EXPECT_EQ(p.answers.mailStarts[1].account.host, QStringLiteral("127.0.0.1"));
}

TEST(PreviewExport, CancelEndsASendThatTheServerNeverAnswersWhileTheWindowKeepsServing)
{
    // The progress box is cancelled by its button or by Escape once it has
    // stood for half a second; meanwhile a timer of the window's thread
    // ticks, and its longest pause shows whether the window waited.
    const std::function<void(QProgressDialog*)> cancels[] = {
        [](QProgressDialog* box) { QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton); },
        [](QProgressDialog* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        SilentMailServer server;
        Preview p;
        engine::exports::MailRequest mail;
        mail.to = QStringLiteral("ca@example.org");
        mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), server.Port(), {}, {}, false};
        p.answers.mail = mail;

        QElapsedTimer clock;
        std::optional<qint64> shownAt, cancelledAt, lastTick;
        qint64 longestPause = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            auto* box = p.window->findChild<QProgressDialog*>(QStringLiteral("mailProgress"));
            if (!box || !box->isVisible() || cancelledAt) return;
            const qint64 now = clock.elapsed();
            if (lastTick) longestPause = std::max(longestPause, now - *lastTick);
            lastTick = now;
            if (!shownAt) shownAt = now;
            if (now - *shownAt < 500) return;
            cancelledAt = now;
            cancel(box);
        });
        clock.start();
        ticker.start();
        p.window->SendByMail();
        const qint64 returnedAt = clock.elapsed();

        ASSERT_TRUE(cancelledAt) << "no progress box";
        EXPECT_LT(returnedAt - *cancelledAt, 500);
        EXPECT_LT(longestPause, 250);
        EXPECT_TRUE(server.ClientHungUp());
        EXPECT_TRUE(p.answers.errors.empty());
        EXPECT_TRUE(p.answers.informed.empty());
        EXPECT_TRUE(engine::exports::EngineSettings(p.answers.SettingsFile()).Mail().account.host.isEmpty());
    }
}

// What the mail dialog was filled in with, field by field; the password
// last.
std::vector<QString> Fields(const engine::exports::MailRequest& mail)
{
    return {mail.to,
            mail.subject,
            mail.message,
            QString::number(int(mail.attachment)),
            QString::number(mail.options.dotsPerInch),
            mail.account.from,
            mail.account.host,
            QString::number(mail.account.port),
            mail.account.login,
            mail.account.rememberPassword ? QStringLiteral("remember") : QString(),
            mail.account.password};
}

// A port on 127.0.0.1 on which nothing listens.
int ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The attachment bears the name of the file its format's export proposes.
TEST(PreviewExport, TheAttachmentIsNamedAsTheExportedFileIs)
{
    const struct {
        Format format;
        const char* baseName; // the one the preview is given; empty: none
        const char* name;
    } cases[] = {
        {Format::Pdf, "", "Arrangements.pdf"},
        {Format::ExcelXml, "", "Arrangements table.xml"},
        {Format::Pdf, "ITR1 ABCPI1234K 2009-10", "ITR1 ABCPI1234K 2009-10.pdf"},
        {Format::ExcelXml, "ITR1 ABCPI1234K 2009-10", "ITR1 ABCPI1234K 2009-10 table.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpSink sink;
        Preview p;
        p.window->SetExportStart({{}, QString::fromLatin1(c.baseName)});
        engine::exports::MailRequest mail;
        mail.to = QStringLiteral("ca@example.org");
        mail.attachment = c.format;
        mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"), sink.Port(), {}, {}, false};
        p.answers.mail = mail;
        p.window->SendByMail();
        const std::string data = sink.Received().data;
        EXPECT_TRUE(p.answers.errors.empty());
        EXPECT_EQ(QFileInfo(p.window->SuggestedExportFile(c.format)).fileName().toStdString(), c.name);
        EXPECT_NE(data.find("filename=\"" + std::string(c.name) + "\""), std::string::npos) << data.substr(0, 2000);
    }
}

TEST(PreviewExport, AMailThatWasNotSentBringsTheDialogBackWithWhatWasTypedThePasswordOnlyWhereItIsRemembered)
{
    const struct {
        const char* failure;
        bool refusesLogin; // else nothing listens
        bool remember;
    } cases[] = {
        {"login refused, password remembered", true, true},
        {"login refused", true, false},
        {"no server", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        std::optional<SmtpSink> sink;
        if (c.refusesLogin) sink.emplace(true);
        Preview p;
        engine::exports::MailRequest mail;
        mail.to = QStringLiteral("ca@example.org");
        mail.subject = QStringLiteral("Return of 2009-10");
        mail.message = QStringLiteral("Dear Sir,\nthe return is attached.");
        mail.attachment = Format::Tiff;
        mail.options.dotsPerInch = 150;
        mail.account = {QStringLiteral("filer@example.org"), QStringLiteral("127.0.0.1"),
                        sink ? sink->Port() : ClosedPort(), QStringLiteral("filer"), QStringLiteral("wrong"), c.remember};
        p.answers.mail = mail;
        p.window->SendByMail();
        if (sink) sink->Received();
        EXPECT_EQ(p.answers.errorTitles, std::vector<QString>{QStringLiteral("E-mail not sent")});
        EXPECT_TRUE(p.answers.informed.empty());
        ASSERT_EQ(p.answers.mailStarts.size(), 2u) << "the dialog did not come back";
        std::vector<QString> typed = Fields(mail);
        if (!c.remember) typed.back().clear();
        EXPECT_EQ(Fields(p.answers.mailStarts[1]), typed);
        // Cancelled there, and opened again from the menu.
        p.window->SendByMail();
        ASSERT_EQ(p.answers.mailStarts.size(), 3u);
        EXPECT_EQ(Fields(p.answers.mailStarts[2]), typed);
        // Only a message that has gone keeps its account.
        EXPECT_TRUE(engine::exports::EngineSettings(p.answers.SettingsFile()).Mail().account.host.isEmpty());
    }
}

TEST(PreviewExport, TheMailDialogStartsFromTheKeptSettings)
{
    engine::exports::MailSettings kept;
    engine::preview::MailDialog first(engine::exports::NewMailRequest(kept, QStringLiteral("Acknowledgement")));
    engine::exports::MailRequest request = first.Request();
    EXPECT_EQ(request.subject, QStringLiteral("Acknowledgement"));
    EXPECT_EQ(request.attachment, Format::Pdf);
    EXPECT_EQ(request.account.port, 25);
    EXPECT_FALSE(request.account.rememberPassword);
    EXPECT_EQ(request.options.dotsPerInch, 96);

    kept.account = {QStringLiteral("filer@example.org"), QStringLiteral("smtp.example.org"), 587, QStringLiteral("filer"),
                    QStringLiteral("pw"), true};
    kept.attachment = Format::Tiff;
    engine::preview::MailDialog dialog(engine::exports::NewMailRequest(kept, QStringLiteral("Acknowledgement")));
    const QList<QComboBox*> combos = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2); // format, resolution
    EXPECT_TRUE(combos[1]->isEnabled()); // a picture format
    combos[1]->setCurrentIndex(2);
    request = dialog.Request();
    EXPECT_EQ(request.attachment, Format::Tiff);
    EXPECT_EQ(request.options.dotsPerInch, 300);
    EXPECT_EQ(request.account.host, QStringLiteral("smtp.example.org"));
    EXPECT_EQ(request.account.port, 587);
    EXPECT_EQ(request.account.password, QStringLiteral("pw"));
    combos[0]->setCurrentIndex(0); // PDF
    EXPECT_FALSE(combos[1]->isEnabled());
}

// Tab moves on from every field, the message's too, and Shift+Tab back.
TEST(PreviewExport, TabMovesThroughTheMailDialogsFieldsTheMessageIncluded)
{
    engine::preview::MailDialog dialog(engine::exports::NewMailRequest({}, QStringLiteral("Acknowledgement")));
    dialog.open();
    auto* to = dialog.findChild<QLineEdit*>(QStringLiteral("to"));
    auto* message = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(message, nullptr);
    const QWidget* attachment = dialog.findChildren<QComboBox*>().value(0);
    to->setFocus();
    QTest::keyClick(to, Qt::Key_Tab);    // to the subject
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(dialog.focusWidget(), message);
    QTest::keyClicks(message, QStringLiteral("Dear Sir,"));
    QTest::keyClick(message, Qt::Key_Tab);
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Dear Sir,"));
    EXPECT_EQ(dialog.focusWidget(), attachment);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.focusWidget(), message);
    QTest::keyClick(message, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Dear Sir,"));
    EXPECT_NE(dialog.focusWidget(), message);
}

TEST(PreviewExport, TheMailDialogSendsOnlyWhatCanBeSentAndElseNamesTheFieldAtFault)
{
    const struct {
        const char* to;
        const char* from;
        const char* server;
        const char* problem; // nullptr: the dialog closes
        const char* field;   // where the cursor goes, to be put right there
        const char* right;
    } cases[] = {
        {"", "filer@example.org", "smtp.example.org", "To: No recipient is given.", "to", "ca@example.org"},
        {" ;, ", "filer@example.org", "smtp.example.org", "To: No recipient is given.", "to", "ca@example.org"},
        {"ca@example.org, not an address", "filer@example.org", "smtp.example.org", "To: \"not\" is not an e-mail address.",
         "to", "ca@example.org"},
        {"ca@example.org", "", "smtp.example.org", "From: No sender's address is given.", "from", "filer@example.org"},
        {"ca@example.org", "filer", "smtp.example.org", "From: \"filer\" is not an e-mail address.", "from",
         "filer@example.org"},
        {"ca@example.org", "filer@example", "smtp.example.org", "From: \"filer@example\" is not an e-mail address.", "from",
         "filer@example.org"},
        {"ca@example.org", "filer@example.org", "", "Server: No mail server is given.", "server", "smtp.example.org"},
        {"ca@example.org; office@example.in", " filer@example.org ", "smtp.example.org", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " | " + c.from + " | " + c.server);
        engine::preview::MailDialog dialog(engine::exports::NewMailRequest({}, QStringLiteral("Acknowledgement")));
        dialog.open();
        const std::pair<const char*, const char*> typed[] = {{"to", c.to}, {"from", c.from}, {"server", c.server}};
        for (const auto& [name, text] : typed) QTest::keyClicks(dialog.findChild<QLineEdit*>(name), QString::fromUtf8(text));
        QPushButton* send = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(send, Qt::LeftButton);
        if (!c.problem) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
            continue;
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("problem"))->text(), QString::fromUtf8(c.problem));
        for (const auto& [name, text] : typed) EXPECT_EQ(dialog.findChild<QLineEdit*>(name)->text(), QString::fromUtf8(text));
        auto* field = dialog.findChild<QLineEdit*>(c.field);
        EXPECT_EQ(dialog.focusWidget(), field);
        field->clear();
        QTest::keyClicks(field, QString::fromUtf8(c.right));
        QTest::mouseClick(send, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(PreviewExport, DotMatrixPrintingSendsTheJobToTheChosenPrinterAndRemembersIt)
{
    Preview p;
    MenuAction(p, QStringLiteral("Dot-matrix printer..."))->trigger();
    ASSERT_EQ(p.answers.errors.size(), 1u);
    EXPECT_TRUE(p.answers.errors[0].startsWith(QStringLiteral("No printer is set up.")));
    p.answers.errors.clear();

    p.answers.printers = {QStringLiteral("Epson-LX-300"), QStringLiteral("Oki-ML-1190")};
    p.answers.printer = QStringLiteral("Oki-ML-1190");
    p.window->PrintOnDotMatrix();
    p.window->PrintOnDotMatrix();
    EXPECT_EQ(p.answers.lastPrinters, (std::vector<QString>{QString(), QStringLiteral("Oki-ML-1190")}));
    ASSERT_EQ(p.answers.jobs.size(), 2u);
    EXPECT_EQ(p.answers.jobs[0].first, QStringLiteral("Oki-ML-1190"));
    TempFolder folder;
    const std::string job = ReadText(folder.Write("job.prn", p.answers.jobs[0].second.toStdString()));
    EXPECT_TRUE(job.starts_with("\x1b@"));
    EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), 3);
    EXPECT_NE(job.find("Bank 60"), std::string::npos);
    EXPECT_TRUE(p.answers.errors.empty());
}

} // namespace
} // namespace pelmora::test

#include "app/MainWindow.h"

#include "base/Branding.h"
#include "engine/FontMap.h"
#include "files/ShownText.h"
#include "widgets/BusyCursor.h"
#include "widgets/FileDialogColumns.h"
#include "widgets/MessageBox.h"
#include "widgets/PreviewIcons.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

namespace {

const QString ApplicationTitle = QString::fromLatin1(ProgramName);
// PELMORA_VERSION: the project's version, from CMakeLists.txt.
const QString WindowCaption = ApplicationTitle + QStringLiteral(" ( Release v." PELMORA_VERSION ")");

std::optional<QString> ChooseXmlFile(QWidget* parent, const QString& startFile)
{
    QFileDialog dialog(parent, QStringLiteral("Open file"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("XML files (*.XML)"));
    // The mask matches "return.xml" as well as "RETURN.XML".
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive & ~QDir::Hidden);
    if (startFile.isEmpty())
        dialog.setDirectory(QCoreApplication::applicationDirPath());
    else
        dialog.selectFile(startFile); // in the folder where the last return was found
    widgets::ShowFileColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon, QRect geometry)
{
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

QIcon OpenIcon() { return QIcon(QStringLiteral(":/glyph-open.svg")); }

QIcon PrintIcon() { return widgets::PreviewIcon(QStringLiteral("print")); }

QString SkinStyleSheet()
{
    QFile skin(QStringLiteral(":/iMetal.qss"));
    if (!skin.open(QIODevice::ReadOnly)) return {};
    return engine::WithDrawingFaces(QString::fromUtf8(skin.readAll()));
}

void ApplySkin(QApplication& application)
{
    application.setStyleSheet(SkinStyleSheet());
    QWidget plain;
    plain.ensurePolished();
    QApplication::setFont(plain.font());
}

WindowDialogs StandardDialogs()
{
    return {
        ChooseXmlFile,
        [](QWidget* parent, const QString& text) {
            widgets::ShowMessageBox(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
        },
        [](QWidget* parent, const QString& text) {
            widgets::ShowMessageBox(parent, QMessageBox::Critical, ApplicationTitle, ErrorBoxText(text));
        },
    };
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

MainWindow::MainWindow(SessionSettings settings, WindowDialogs dialogs, QWidget* parent)
    // The frame keeps its plain look, but the desktop's close (its button,
    // the window menu, Alt+F4) ends the program.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      session_(std::move(settings)), dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("FormPelmora"));
    setWindowTitle(WindowCaption);
    setFixedSize(531, 122);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("bsSkinPanel1"));
    panel->setGeometry(0, 0, 531, 122);

    MakeLabel(panel, "bsSkinStdLabel1", QStringLiteral("XML File :"), {10, 15, 65, 16});

    pathEdit_ = new QLineEdit(panel);
    pathEdit_->setObjectName(QStringLiteral("EditXmlPath"));
    pathEdit_->setGeometry(78, 14, 348, 20);
    pathEdit_->setEnabled(false);

    browseButton_ = MakeButton(panel, "btnOpen", QStringLiteral("&Browse"), OpenIcon(), {431, 10, 94, 26});
    formButton_ = MakeButton(panel, "btnForm", QStringLiteral("&Form"), PrintIcon(), {78, 38, 94, 26});
    acknowledgementButton_ =
        MakeButton(panel, "btnAck", QStringLiteral("&Acknowledgement"), PrintIcon(), {190, 38, 169, 26});
    setTabOrder(browseButton_, formButton_);
    setTabOrder(formButton_, acknowledgementButton_);

    QLabel* compliments =
        MakeLabel(panel, "bsSkinTextLabel1", QStringLiteral("With Best Compliments From : "), {6, 95, 204, 32});
    compliments->setWordWrap(true);
    compliments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QString address = QString::fromLatin1(WebAddress.data(), qsizetype(WebAddress.size()));
    QLabel* link = MakeLabel(panel, "bsSkinLinkLabel1",
                             QStringLiteral("<a href=\"https://%1\" style=\"color:#1d4f91;\">%1</a>").arg(address),
                             {209, 95, 85, 16});
    link->setCursor(Qt::PointingHandCursor);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setOpenExternalLinks(true); // opens the address in the browser

    auto* logo = MakeLabel(panel, "Image1", QString(), {404, 47, 123, 71});
    logo->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(123, 71));

    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    connect(browseButton_, &QPushButton::clicked, this, &MainWindow::Browse);
    connect(formButton_, &QPushButton::clicked, this, &MainWindow::PrintForm);
    connect(acknowledgementButton_, &QPushButton::clicked, this, &MainWindow::PrintAcknowledgement);

    ShowPathField(); // empty at start
    browseButton_->setFocus();
}

void MainWindow::ShowPathField()
{
    // The field shows the path in capitals; the requests test the real path.
    pathEdit_->setText(QString::fromStdString(session_.PathField()).toUpper());
}

void MainWindow::RunCommand(const std::function<void()>& command)
{
    // Whatever error a command throws ends it here, in the error box; the
    // program goes on.
    try {
        command();
    } catch (const std::exception& error) {
        dialogs_.showError(this, QString::fromStdString(ShownText(error.what())));
    } catch (...) {
        dialogs_.showError(this, QStringLiteral("An unknown error ended the request"));
    }
}

void MainWindow::Browse()
{
    RunCommand([this] {
        const std::optional<QString> chosen =
            dialogs_.chooseFile(this, QString::fromStdString(session_.DialogFileName()));
        std::string warning;
        {
            const widgets::BusyCursor busy; // a large return takes a while to read
            warning = session_.Browse(chosen ? std::optional<std::string>(chosen->toStdString()) : std::nullopt);
        }
        if (!warning.empty()) dialogs_.warn(this, QString::fromStdString(ShownText(warning)));
    });
    ShowPathField();
}

void MainWindow::RunRequest(std::string (ReturnSession::*request)())
{
    RunCommand([this, request] {
        std::string warning;
        {
            // Busy until the report is shown; the preview gives the cursor
            // back while it is open.
            const widgets::BusyCursor busy;
            warning = (session_.*request)();
        }
        if (!warning.empty()) dialogs_.warn(this, QString::fromStdString(ShownText(warning)));
    });
}

void MainWindow::PrintForm() { RunRequest(&ReturnSession::PrintForm); }

void MainWindow::PrintAcknowledgement() { RunRequest(&ReturnSession::PrintAcknowledgement); }

} // namespace pelmora

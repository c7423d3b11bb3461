#include "engine/preview/PreviewWindow.h"

#include "engine/Errors.h"
#include "engine/TextSetting.h"
#include "engine/export/DotMatrix.h"
#include "engine/export/ExportError.h"
#include "engine/preview/ChoiceDialog.h"
#include "engine/preview/ExportProgress.h"
#include "engine/preview/MailDialog.h"
#include "engine/preview/MailSending.h"
#include "engine/preview/SheetPrinting.h"
#include "engine/preview/SheetView.h"
#include "files/ShownText.h"
#include "widgets/BusyCursor.h"
#include "widgets/FileDialogColumns.h"
#include "widgets/MessageBox.h"
#include "widgets/PreviewIcons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelmora::engine::preview {

using widgets::BusyCursor;
using widgets::PreviewIcon;
using widgets::ShowFileColumns;
using widgets::ShowMessageBox;

namespace {

// The zooms offered in the toolbar, in per cent.
constexpr int ZoomChoices[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

// The titles of the error boxes, what failed, and of the progress box of
// dot-matrix printing (" failed" ends its error box's).
const QString PageSetupFailed = QStringLiteral("Page setup failed");
const QString DotMatrixPrinting = QStringLiteral("Dot-matrix printing");
const QString SettingsNotSaved = QStringLiteral("Settings not saved");
const QString NoPrinterText = QStringLiteral(
    "No printer is set up.\nPrinters are set up in CUPS: in the desktop's printer settings, or in a browser at "
    "http://localhost:631.");

// The path with the format's extension: a name without one of the
// extensions of the format's file filter gets the format's own.
QString WithFormatSuffix(const QString& path, const exports::FormatEntry& format)
{
    const QString suffix = QFileInfo(path).suffix();
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(exports::EntryText(format.fileFilter)))
        if (suffix.compare(match.captured(1), Qt::CaseInsensitive) == 0) return path;
    return path + QLatin1Char('.') + exports::EntryText(format.suffix);
}

// An export stopped by the Cancel of its progress box.
struct ExportCancelled {};

// The page box takes a page number of any length; one past the last page
// goes to the last page.
class PageBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& text, int&) const override
    {
        if (text.isEmpty()) return QValidator::Intermediate;
        for (const QChar c : text)
            if (!c.isDigit()) return QValidator::Invalid;
        return QValidator::Acceptable;
    }
    int valueFromText(const QString& text) const override
    {
        bool ok = false;
        const qulonglong page = text.toULongLong(&ok);
        if (!ok) return maximum(); // more digits than a number holds
        return int(std::clamp<qulonglong>(page, qulonglong(minimum()), qulonglong(maximum())));
    }
};

// Where an export that was not opened put its file.
QString FileWritten(const QString& file, bool openFailed)
{
    const QString written = QStringLiteral("The report was written to\n%1").arg(QDir::toNativeSeparators(file));
    return openFailed ? written + QStringLiteral("\nThe desktop found no program to open it.") : written;
}

// Where a picture format put its sheets.
QString PicturesWritten(const QStringList& files)
{
    // The folder stands on a line of its own: a message box breaks long
    // paths at their slashes.
    if (files.size() == 1) return QStringLiteral("The picture was written to\n%1").arg(QDir::toNativeSeparators(files.front()));
    return QStringLiteral("The %1 pages were written as %2 to %3 in the folder\n%4")
        .arg(files.size())
        .arg(QFileInfo(files.front()).fileName(), QFileInfo(files.back()).fileName(),
             QDir::toNativeSeparators(QFileInfo(files.front()).absolutePath()));
}

// The letter of each format's entry in the Export menu that chooses it
// while the menu is open.
constexpr struct {
    exports::Format format;
    char key;
} MenuKeys[] = {
    {exports::Format::Pdf, 'P'},        {exports::Format::Html, 'H'}, {exports::Format::Xlsx, 'E'},
    {exports::Format::ExcelXml, 'X'},   {exports::Format::Rtf, 'R'},  {exports::Format::Bmp, 'B'},
    {exports::Format::Jpeg, 'J'},       {exports::Format::Tiff, 'F'}, {exports::Format::Gif, 'G'},
    {exports::Format::Text, 'S'},       {exports::Format::Csv, 'C'},  {exports::Format::MatrixText, 'M'},
    {exports::Format::Ods, 'O'},        {exports::Format::Odt, 'T'},
};

// The text with its key marked: the key's letter where it begins a word,
// else where it first stands.
QString WithMenuKey(const QString& text, exports::Format format)
{
    QChar key;
    for (const auto& entry : MenuKeys)
        if (entry.format == format) key = QLatin1Char(entry.key);
    const auto isKey = [&](qsizetype i) { return text[i].toUpper() == key; };
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if (isKey(i) && (i == 0 || !text[i - 1].isLetter())) at = i;
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if (isKey(i)) at = i;
    return at < 0 ? text : QString(text).insert(at, QLatin1Char('&'));
}

} // namespace

PreviewDialogs StandardPreviewDialogs()
{
    return {
        [](QWidget* parent, QPrinter& printer, int sheetCount) {
            QPrintDialog dialog(&printer, parent);
            dialog.setMinMax(1, sheetCount);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange);
            return dialog.exec() == QDialog::Accepted;
        },
        [](QWidget* parent, const exports::FormatEntry& format, const QString& suggested) {
            QFileDialog dialog(parent, QStringLiteral("Export to %1").arg(exports::EntryText(format.caption)));
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setOption(QFileDialog::DontConfirmOverwrite); // an existing file is replaced without asking
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(exports::EntryText(format.fileFilter));
            dialog.selectFile(suggested);
            ShowFileColumns(dialog);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
            return dialog.selectedFiles().first();
        },
        [](QWidget* parent) -> std::optional<int> {
            QStringList choices;
            for (int dpi : exports::PictureResolutions) choices << QStringLiteral("%1 dpi").arg(dpi);
            const std::optional<QString> chosen =
                ChooseFromList(parent, QStringLiteral("Picture resolution"), QStringLiteral("Resolution:"), choices, 0);
            if (!chosen) return std::nullopt;
            return exports::PictureResolutions[std::size_t(choices.indexOf(*chosen))];
        },
        [](QWidget* parent, const exports::MailRequest& start) -> std::optional<exports::MailRequest> {
            MailDialog dialog(start, parent);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Request();
        },
        [](QWidget* parent, const QStringList& printers, const QString& last) {
            return ChooseFromList(parent, QStringLiteral("Dot-matrix printer"), QStringLiteral("Printer:"), printers,
                                  std::max(0, int(printers.indexOf(last))));
        },
        [](QWidget* parent, const PageSetup& current) -> std::optional<PageSetup> {
            QPrinter printer;
            printer.setPageLayout(PageLayoutOf(current.paper, current.margins));
            QPageSetupDialog dialog(&printer, parent);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            const QPageLayout layout = printer.pageLayout();
            return PageSetup{layout.fullRect(QPageLayout::Millimeter).size(), layout.margins(QPageLayout::Millimeter)};
        },
        [](QWidget* parent, const QString& text) -> std::optional<QString> {
            bool ok = false;
            const QString changed =
                QInputDialog::getMultiLineText(parent, QStringLiteral("Edit text"), QStringLiteral("Text:"), text, &ok);
            return ok ? std::optional(changed) : std::nullopt;
        },
        [](QWidget* parent, const QString& title, const QString& text) {
            ShowMessageBox(parent, QMessageBox::Critical, title, text);
        },
        [](QWidget* parent, const QString& text) {
            ShowMessageBox(parent, QMessageBox::Information, QStringLiteral("Preview"), text);
        },
        [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
        exports::CupsPrinters,
        exports::PrintRaw,
    };
}

PreviewWindow::PreviewWindow(PreparedReport report, PreviewOptions options, Reprepare reprepare, PreviewDialogs dialogs,
                             QWidget* parent)
    : QDialog(parent, Qt::Window), report_(std::move(report)), options_(options), reprepare_(std::move(reprepare)),
      dialogs_(std::move(dialogs))
{
    setWindowTitle(QStringLiteral("Preview - %1").arg(QString::fromStdString(report_.name)));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    BuildFindBar();
    layout->addWidget(findBar_);

    auto* splitter = new QSplitter(this);
    outline_ = new QListWidget(splitter);
    view_ = new SheetView(splitter);
    splitter->addWidget(outline_);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({140, 1000});
    layout->addWidget(splitter, 1);
    connect(outline_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != view_->CurrentSheet()) view_->ShowSheet(row);
    });
    connect(view_, &SheetView::currentSheetChanged, this, &PreviewWindow::OnSheetChanged);
    connect(view_, &SheetView::textDoubleClicked, this, [this](int sheet, std::size_t item) { EditText(sheet, item); });

    BuildToolBar(bar);
    view_->SetEditable(options_.editingAllowed);
    ShowReport();
    if (options_.zoom == ZoomMode::PageWidth) view_->SetFit(SheetView::Fit::PageWidth);
    else view_->SetZoom(1.0);
    resize(1000, 760);
    view_->setFocus();
}

void PreviewWindow::BuildFindBar()
{
    findBar_ = new QWidget(this);
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(6, 3, 6, 3);
    findLayout->addWidget(new QLabel(QStringLiteral("Find:"), findBar_));
    findEdit_ = new QLineEdit(findBar_);
    findEdit_->setObjectName(QStringLiteral("findEdit"));
    findEdit_->setToolTip(QStringLiteral("Enter: next match, Shift+Enter: previous match, Escape: close"));
    findLayout->addWidget(findEdit_);
    auto* previous = new QPushButton(QStringLiteral("Previous"), findBar_);
    auto* next = new QPushButton(QStringLiteral("Next"), findBar_);
    for (QPushButton* button : {previous, next}) {
        button->setAutoDefault(false); // Enter belongs to the find field
        findLayout->addWidget(button);
    }
    findStatus_ = new QLabel(findBar_);
    findLayout->addWidget(findStatus_, 1);
    findBar_->hide();
    connect(next, &QPushButton::clicked, this, [this] { Find(findEdit_->text(), true); });
    connect(previous, &QPushButton::clicked, this, [this] { Find(findEdit_->text(), false); });
    connect(findEdit_, &QLineEdit::textChanged, this, [this] {
        match_.reset();
        view_->SetHighlight(std::nullopt);
        findStatus_->clear();
    });
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && findEdit_->hasFocus()) {
        Find(findEdit_->text(), !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (event->key() == Qt::Key_Escape && InEditBox()) {
        // The boxes show the values in force before the focus leaves them,
        // so that what was typed is not taken.
        ShowZoom(view_->Zoom());
        OnSheetChanged(view_->CurrentSheet());
        view_->setFocus();
        return;
    }
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->hide();
        match_.reset();
        view_->SetHighlight(std::nullopt);
        view_->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PreviewWindow::InEditBox() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == zoomBox_ || zoomBox_->isAncestorOf(focus) || focus == pageBox_ || pageBox_->isAncestorOf(focus));
}

void PreviewWindow::BuildToolBar(QToolBar* bar)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A command with its keys; the first key stands in its tool tip.
    auto add = [&](const QString& text, const QIcon& icon, const QList<QKeySequence>& keys, auto slot) {
        QAction* action = bar->addAction(icon, text);
        if (!keys.isEmpty()) {
            action->setShortcuts(keys);
            action->setToolTip(QStringLiteral("%1 (%2)").arg(text, keys.front().toString(QKeySequence::NativeText)));
        }
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Commands reached by their keys alone, without a button.
    auto keysOnly = [&](const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    auto standard = [&](QStyle::StandardPixmap icon) { return style()->standardIcon(icon); };
    // Buttons the toolbar shows by their picture alone; the text stays their
    // tool tip.
    auto pictureOnly = [&](QAction* action) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return action;
    };
    add(QStringLiteral("Print"), PreviewIcon(QStringLiteral("print")), QKeySequence::keyBindings(QKeySequence::Print),
        [this] { Print(); });
    add(QStringLiteral("PDF"), PreviewIcon(QStringLiteral("pdf")), {Qt::CTRL | Qt::Key_E}, [this] { ExportPdf(); })
        ->setToolTip(QStringLiteral("Quick export to PDF (Ctrl+E)"));
    BuildExportMenu(bar);
    bar->addSeparator();
    pictureOnly(add(QStringLiteral("Zoom out"), PreviewIcon(QStringLiteral("zoom-out")), {Qt::CTRL | Qt::Key_Minus},
                    [this] { ZoomOut(); }));
    BuildZoomBox(bar);
    pictureOnly(add(QStringLiteral("Zoom in"), PreviewIcon(QStringLiteral("zoom-in")),
                    {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [this] { ZoomIn(); }));
    keysOnly({Qt::CTRL | Qt::Key_0}, [this] { view_->SetZoom(1.0); });
    pictureOnly(add(QStringLiteral("Page width"), PreviewIcon(QStringLiteral("page-width")), {Qt::Key_W},
                    [this] { FitPageWidth(); }));
    pictureOnly(add(QStringLiteral("Whole page"), PreviewIcon(QStringLiteral("whole-page")), {Qt::Key_F},
                    [this] { FitWholePage(); }));
    bar->addSeparator();
    pictureOnly(add(QStringLiteral("First page"), standard(QStyle::SP_MediaSkipBackward),
                    {Qt::CTRL | Qt::Key_Home, Qt::Key_Home}, [this] { GoToPage(1); }));
    pictureOnly(add(QStringLiteral("Previous page"), standard(QStyle::SP_MediaSeekBackward), {Qt::Key_PageUp},
                    [this] { GoToPage(CurrentPage() - 1); }));
    BuildPageBox(bar);
    pictureOnly(add(QStringLiteral("Next page"), standard(QStyle::SP_MediaSeekForward), {Qt::Key_PageDown},
                    [this] { GoToPage(CurrentPage() + 1); }));
    pictureOnly(add(QStringLiteral("Last page"), standard(QStyle::SP_MediaSkipForward), {Qt::CTRL | Qt::Key_End, Qt::Key_End},
                    [this] { GoToPage(PageCount()); }));
    bar->addSeparator();
    add(QStringLiteral("Find"), PreviewIcon(QStringLiteral("find")), QKeySequence::keyBindings(QKeySequence::Find),
        [this] { ShowFindBar(); });
    keysOnly(QKeySequence::keyBindings(QKeySequence::FindNext), [this] { Find(findEdit_->text(), true); });
    keysOnly(QKeySequence::keyBindings(QKeySequence::FindPrevious), [this] { Find(findEdit_->text(), false); });
    QAction* outline = add(QStringLiteral("Outline"), standard(QStyle::SP_FileDialogListView), {Qt::Key_F9}, [] {});
    outline->setCheckable(true);
    outline->setChecked(true);
    connect(outline, &QAction::toggled, outline_, &QWidget::setVisible);
    add(QStringLiteral("Page setup"), PreviewIcon(QStringLiteral("page-setup")), {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
        [this] { PageSetupRequested(); });
    bar->addSeparator();
    add(QStringLiteral("Close"), standard(QStyle::SP_DialogCloseButton), {Qt::CTRL | Qt::Key_W}, [this] { accept(); });
}

void PreviewWindow::BuildExportMenu(QToolBar* bar)
{
    exportMenu_ = new QMenu(QStringLiteral("Export"), this);
    for (const exports::FormatEntry& entry : exports::Formats()) {
        const exports::Format format = entry.format;
        connect(exportMenu_->addAction(WithMenuKey(exports::EntryText(entry.caption), format) + QStringLiteral("...")),
                &QAction::triggered, this, [this, format] { Export(format); });
    }
    exportMenu_->addSeparator();
    connect(exportMenu_->addAction(QStringLiteral("E-m&ail...")), &QAction::triggered, this, [this] { SendByMail(); });
    connect(exportMenu_->addAction(QStringLiteral("&Dot-matrix printer...")), &QAction::triggered, this,
            [this] { PrintOnDotMatrix(); });
    auto* button = new QToolButton(bar);
    button->setText(QStringLiteral("&Export")); // Alt+E opens the menu
    button->setToolTip(QStringLiteral("Export (Alt+E)"));
    button->setIcon(PreviewIcon(QStringLiteral("export")));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The menu's arrow stands beside the button; either part opens the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(exportMenu_);
    connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
    bar->addWidget(button);
}

// The page box, which goes to the page typed in it, and the number of
// pages beside it.
void PreviewWindow::BuildPageBox(QToolBar* bar)
{
    pageBox_ = new PageBox(bar);
    pageBox_->setKeyboardTracking(false);
    pageBox_->setFocusPolicy(Qt::ClickFocus); // Home, End and the page keys stay with the pages
    bar->addWidget(pageBox_);
    pageCount_ = new QLabel(bar);
    bar->addWidget(pageCount_);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != CurrentPage()) GoToPage(page);
    });
    // After Enter the arrows and the page keys move the sheets again.
    connect(pageBox_, &QSpinBox::editingFinished, this, [this] {
        if (pageBox_->hasFocus()) view_->setFocus();
    });
}

void PreviewWindow::BuildZoomBox(QToolBar* bar)
{
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->setEditable(true);
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    zoomBox_->setToolTip(QStringLiteral("Zoom"));
    for (int percent : ZoomChoices) zoomBox_->addItem(QStringLiteral("%1%").arg(percent));
    zoomBox_->setMinimumContentsLength(5);
    // A typed zoom is taken as typed, not completed to one of those offered.
    zoomBox_->setCompleter(nullptr);
    bar->addWidget(zoomBox_);
    const auto apply = [this](const QString& text) {
        SetZoomText(text);
        ShowZoom(view_->Zoom());
        view_->setFocus();
    };
    connect(zoomBox_, &QComboBox::textActivated, this, apply);
    connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, [this, apply] { apply(zoomBox_->currentText()); });
    // Text typed and left without Enter gives way to the zoom in force.
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, [this] { ShowZoom(view_->Zoom()); });
    connect(view_, &SheetView::zoomChanged, this, &PreviewWindow::ShowZoom);
}

void PreviewWindow::ShowZoom(double zoom)
{
    const QSignalBlocker block(zoomBox_);
    const QString text = QStringLiteral("%1%").arg(qRound(zoom * 100));
    const int choice = zoomBox_->findText(text);
    zoomBox_->setCurrentIndex(choice);
    if (choice < 0) zoomBox_->setEditText(text);
}

bool PreviewWindow::SetZoomText(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(QLatin1Char('%'))) number.chop(1);
    bool ok = false;
    const double percent = number.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(percent)) return false;
    view_->SetZoom(percent / 100); // brought within the view's zooms
    return true;
}

void PreviewWindow::ShowReport()
{
    match_.reset();
    view_->SetHighlight(std::nullopt);
    outline_->clear();
    for (std::size_t i = 0; i < report_.sheets.size(); ++i) outline_->addItem(QStringLiteral("Page %1").arg(i + 1));
    pageBox_->setRange(1, std::max(1, PageCount()));
    pageCount_->setText(QStringLiteral(" of %1 ").arg(PageCount()));
    view_->SetReport(&report_);
}

void PreviewWindow::OnSheetChanged(int sheet)
{
    const QSignalBlocker blockBox(pageBox_);
    const QSignalBlocker blockOutline(outline_);
    pageBox_->setValue(sheet + 1);
    outline_->setCurrentRow(sheet);
}

int PreviewWindow::CurrentPage() const { return view_->CurrentSheet() + 1; }

int PreviewWindow::PageCount() const { return int(report_.sheets.size()); }

void PreviewWindow::GoToPage(int page)
{
    if (page < 1 || page > PageCount()) return;
    view_->ShowSheet(page - 1);
    OnSheetChanged(page - 1);
}

void PreviewWindow::ZoomIn() { view_->SetZoom(view_->Zoom() * SheetView::ZoomStep); }

void PreviewWindow::ZoomOut() { view_->SetZoom(view_->Zoom() / SheetView::ZoomStep); }

void PreviewWindow::FitPageWidth() { view_->SetFit(SheetView::Fit::PageWidth); }

void PreviewWindow::FitWholePage() { view_->SetFit(SheetView::Fit::WholePage); }

void PreviewWindow::Print()
{
    if (report_.sheets.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(report_.name));
    // Print to File proposes the file of the PDF export.
    printer.setOutputFileName(SuggestedExportFile(exports::Format::Pdf));
    if (!dialogs_.print(this, printer, PageCount())) return;
    int first = 1, last = PageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    bool printed = false;
    {
        const BusyCursor busy;
        printed = PrintSheets(printer, report_, first, last);
    }
    if (!printed)
        ShowError(QStringLiteral("Printing failed"), QStringLiteral("The report could not be printed."));
}

void PreviewWindow::ShowError(const QString& title, const QString& text)
{
    dialogs_.showError(this, title, QString::fromStdString(ShownText(text.toStdString())));
}

void PreviewWindow::Inform(const QString& text) { dialogs_.inform(this, QString::fromStdString(ShownText(text.toStdString()))); }

void PreviewWindow::ExportPdf() { Export(exports::Format::Pdf); }

bool PreviewWindow::RunExport(const QString& title, const QString& failure,
                              const std::function<void(const exports::Progress&)>& work)
{
    ExportProgress progress(title, std::max(1, PageCount()), this);
    // Whatever error ends the work ends it here, in the box, never the program.
    QString reason;
    try {
        const BusyCursor busy;
        work([&](std::size_t done, std::size_t) {
            progress.setValue(int(done)); // serves the box
            if (progress.wasCanceled()) throw ExportCancelled();
        });
        return true;
    } catch (const ExportCancelled&) {
        return false; // the work has removed what it began
    } catch (const std::exception& error) {
        reason = QString::fromStdString(error.what());
    } catch (...) {
        reason = QStringLiteral("The export failed.");
    }
    progress.reset();
    ShowError(failure, reason);
    return false;
}

QString PreviewWindow::ExportName() const
{
    return exportStart_.baseName.isEmpty() ? QString::fromStdString(report_.name) : exportStart_.baseName;
}

QString PreviewWindow::SuggestedExportFile(exports::Format format) const
{
    QString folder = QDir::homePath();
    for (const QString& candidate : {exports::EngineSettings(dialogs_.settingsFile).ExportFolder(), exportStart_.folder})
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
            folder = candidate;
            break;
        }
    return QDir(folder).filePath(exports::FileNameOf(ExportName(), exports::EntryOf(format)));
}

void PreviewWindow::Export(exports::Format format)
{
    const exports::FormatEntry& entry = exports::EntryOf(format);
    exports::ExportOptions options;
    if (entry.picturePerSheet) {
        const std::optional<int> dpi = dialogs_.chooseResolution(this);
        if (!dpi) return;
        options.dotsPerInch = *dpi;
    }
    const QString chosen = dialogs_.chooseExportFile(this, entry, SuggestedExportFile(format));
    if (chosen.isEmpty()) return;
    const QString path = WithFormatSuffix(chosen, entry);
    QStringList written;
    const QString title = QStringLiteral("Export to %1").arg(exports::EntryText(entry.caption));
    const bool done = RunExport(title, title + QStringLiteral(" failed"),
                                [&](const exports::Progress& progress) {
                                    written = exports::ExportReport(report_, format, path, options, progress);
                                });
    if (!done || written.isEmpty()) return;
    if (const QString failure =
            exports::EngineSettings(dialogs_.settingsFile).SaveExportFolder(QFileInfo(path).absolutePath());
        !failure.isEmpty())
        ShowError(SettingsNotSaved, failure);
    if (entry.picturePerSheet) {
        Inform(PicturesWritten(written));
        return;
    }
    if (entry.opensAfterExport && dialogs_.openFile(written.front())) return;
    Inform(FileWritten(written.front(), entry.opensAfterExport));
}

void PreviewWindow::SendByMail()
{
    exports::EngineSettings settings(dialogs_.settingsFile);
    const auto start = [&] {
        return unsentMail_.value_or(exports::NewMailRequest(settings.Mail(), QString::fromStdString(report_.name)));
    };
    while (const std::optional<exports::MailRequest> mail = dialogs_.mail(this, start())) {
        if (!Send(*mail)) {
            unsentMail_ = *mail;
            if (!mail->account.rememberPassword) unsentMail_->account.password.clear();
            continue;
        }
        unsentMail_.reset();
        if (const QString failure = settings.SaveMail({mail->account, mail->attachment}); !failure.isEmpty())
            ShowError(SettingsNotSaved, failure);
        Inform(QStringLiteral("The message was sent to %1.").arg(mail->to.trimmed()));
        return;
    }
}

bool PreviewWindow::Send(const exports::MailRequest& mail)
{
    const QString failed = QStringLiteral("E-mail not sent");
    exports::OutgoingMail outgoing;
    if (!RunExport(QString::fromLatin1(SendByMailTitle), failed, [&](const exports::Progress& progress) {
            outgoing = exports::ComposeMail(report_, mail, ExportName(), progress);
        }))
        return false;
    try {
        return SendWithProgress(this, outgoing); // false: cancelled
    } catch (const std::exception& error) {
        ShowError(failed, QString::fromStdString(error.what()));
        return false;
    }
}

void PreviewWindow::PrintOnDotMatrix()
{
    exports::EngineSettings settings(dialogs_.settingsFile);
    const QStringList printers = dialogs_.printers();
    if (printers.isEmpty()) {
        ShowError(DotMatrixPrinting + QStringLiteral(" failed"), NoPrinterText);
        return;
    }
    const std::optional<QString> printer = dialogs_.choosePrinter(this, printers, settings.DotMatrixPrinter());
    if (!printer) return;
    if (const QString failure = settings.SaveDotMatrixPrinter(*printer); !failure.isEmpty())
        ShowError(SettingsNotSaved, failure);
    RunExport(DotMatrixPrinting, DotMatrixPrinting + QStringLiteral(" failed"), [&](const exports::Progress& progress) {
        dialogs_.printRaw(*printer, QString::fromStdString(report_.name), exports::DotMatrixJob(report_, progress));
    });
}

void PreviewWindow::ShowFindBar()
{
    findBar_->show();
    findEdit_->setFocus();
    findEdit_->selectAll();
}

bool PreviewWindow::Find(const QString& query, bool forward)
{
    const std::vector<TextMatch> matches = FindMatches(report_, query);
    if (matches.empty()) {
        match_.reset();
        view_->SetHighlight(std::nullopt);
        findStatus_->setText(query.isEmpty() ? QString() : QStringLiteral("Not found"));
        return false;
    }
    std::size_t at = 0;
    if (match_ && query == matchQuery_) {
        const auto current = std::find(matches.begin(), matches.end(), *match_);
        const std::size_t here = current == matches.end() ? 0 : std::size_t(current - matches.begin());
        at = forward ? (here + 1) % matches.size() : (here + matches.size() - 1) % matches.size();
    } else if (!forward) {
        at = matches.size() - 1;
    } else {
        // The first match on or after the page in view.
        const std::size_t sheet = std::size_t(view_->CurrentSheet());
        while (at < matches.size() && matches[at].sheet < sheet) ++at;
        if (at == matches.size()) at = 0;
    }
    match_ = matches[at];
    matchQuery_ = query;
    view_->SetHighlight(match_);
    view_->ShowItem(*match_);
    OnSheetChanged(int(match_->sheet));
    findStatus_->setText(QStringLiteral("%1 of %2").arg(at + 1).arg(matches.size()));
    return true;
}

void PreviewWindow::PageSetupRequested()
{
    if (const std::optional<PageSetup> setup = dialogs_.pageSetup(this, report_.setup)) ApplyPageSetup(*setup);
}

bool PreviewWindow::ApplyPageSetup(const PageSetup& setup)
{
    try {
        const BusyCursor busy;
        PreparedReport prepared = reprepare_(setup);
        const int page = CurrentPage();
        report_ = std::move(prepared);
        ShowReport();
        GoToPage(std::min(page, PageCount()));
        return true;
    } catch (const ReportError& error) {
        ShowError(PageSetupFailed, ReportErrorText(error));
    } catch (const std::exception& error) {
        ShowError(PageSetupFailed, QString::fromStdString(error.what()));
    }
    return false;
}

void PreviewWindow::EditText(int sheet, std::size_t item)
{
    if (!options_.editingAllowed) return;
    auto* text = std::get_if<PreparedText>(&report_.sheets.at(sheet).items.at(item));
    if (!text) return;
    if (const std::optional<QString> changed = dialogs_.editText(this, text->text)) {
        text->text = *changed;
        SetInBox(*text);
        view_->viewport()->update();
    }
}

void ShowPreview(PreparedReport report, PreviewOptions options, Reprepare reprepare, ExportStart exportStart,
                 QWidget* parent)
{
    PreviewWindow window(std::move(report), options, std::move(reprepare), StandardPreviewDialogs(), parent);
    window.SetExportStart(std::move(exportStart));
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
}

} // namespace pelmora::engine::preview

#include "engine/preview/PreviewWindow.h"

#include "engine/Expressions.h"
#include "engine/export/DotMatrix.h"
#include "engine/export/ExportError.h"
#include "engine/preview/MailDialog.h"
#include "engine/preview/SheetPrinting.h"
#include "engine/preview/SheetView.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora::engine::preview {

namespace {

constexpr double ZoomStep = 1.25;
// Progress shows for exports that take longer than this.
constexpr int ProgressDelayMs = 400;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QPageLayout PageLayoutOf(const PageSetup& setup)
{
    const bool landscape = setup.paper.width() > setup.paper.height();
    const QSizeF portrait = landscape ? setup.paper.transposed() : setup.paper;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, setup.margins,
                       QPageLayout::Millimeter);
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
            // An existing file is replaced without asking.
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Export to %1").arg(Text(format.caption)), suggested,
                                                Text(format.fileFilter), nullptr, QFileDialog::DontConfirmOverwrite);
        },
        [](QWidget* parent) -> std::optional<int> {
            QStringList choices;
            for (int dpi : exports::PictureResolutions) choices << QStringLiteral("%1 dpi").arg(dpi);
            bool ok = false;
            const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Picture resolution"),
                                                         QStringLiteral("Resolution:"), choices, 0, false, &ok);
            if (!ok) return std::nullopt;
            return exports::PictureResolutions[std::size_t(choices.indexOf(chosen))];
        },
        [](QWidget* parent, const exports::MailSettings& settings,
           const QString& subject) -> std::optional<exports::MailRequest> {
            MailDialog dialog(settings, subject, parent);
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Request();
        },
        [](QWidget* parent, const QStringList& printers, const QString& last) -> std::optional<QString> {
            bool ok = false;
            const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Dot-matrix printer"), QStringLiteral("Printer:"),
                                                         printers, std::max(0, int(printers.indexOf(last))), false, &ok);
            return ok ? std::optional(chosen) : std::nullopt;
        },
        [](QWidget* parent, const PageSetup& current) -> std::optional<PageSetup> {
            QPrinter printer;
            printer.setPageLayout(PageLayoutOf(current));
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
        [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, QStringLiteral("Preview"), text); },
        [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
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

    findBar_ = new QWidget(this);
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(6, 3, 6, 3);
    findLayout->addWidget(new QLabel(QStringLiteral("Find:"), findBar_));
    findEdit_ = new QLineEdit(findBar_);
    findLayout->addWidget(findEdit_);
    auto* previous = new QPushButton(QStringLiteral("Previous"), findBar_);
    auto* next = new QPushButton(QStringLiteral("Next"), findBar_);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findStatus_ = new QLabel(findBar_);
    findLayout->addWidget(findStatus_, 1);
    findBar_->hide();
    layout->addWidget(findBar_);
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { Find(findEdit_->text(), true); });
    connect(next, &QPushButton::clicked, this, [this] { Find(findEdit_->text(), true); });
    connect(previous, &QPushButton::clicked, this, [this] { Find(findEdit_->text(), false); });
    connect(findEdit_, &QLineEdit::textChanged, this, [this] {
        match_.reset();
        view_->SetHighlight(std::nullopt);
        findStatus_->clear();
    });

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

void PreviewWindow::BuildToolBar(QToolBar* bar)
{
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto add = [&](const QString& text, QStyle::StandardPixmap icon, const QKeySequence& key, auto slot) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setToolTip(QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        }
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(QStringLiteral("Print"), QStyle::SP_FileDialogDetailedView, QKeySequence::Print, [this] { Print(); });
    add(QStringLiteral("PDF"), QStyle::SP_DialogSaveButton, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { ExportPdf(); })
        ->setToolTip(QStringLiteral("Quick export to PDF (Ctrl+E)"));
    BuildExportMenu(bar);
    bar->addSeparator();
    add(QStringLiteral("Zoom in"), QStyle::SP_ArrowUp, QKeySequence::ZoomIn, [this] { ZoomIn(); });
    add(QStringLiteral("Zoom out"), QStyle::SP_ArrowDown, QKeySequence::ZoomOut, [this] { ZoomOut(); });
    add(QStringLiteral("Page width"), QStyle::SP_TitleBarMaxButton, QKeySequence(), [this] { FitPageWidth(); });
    add(QStringLiteral("Whole page"), QStyle::SP_TitleBarNormalButton, QKeySequence(), [this] { FitWholePage(); });
    bar->addSeparator();
    add(QString(), QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home), [this] { GoToPage(1); })
        ->setToolTip(QStringLiteral("First page (Home)"));
    add(QString(), QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp), [this] { GoToPage(CurrentPage() - 1); })
        ->setToolTip(QStringLiteral("Previous page (Page Up)"));
    pageBox_ = new QSpinBox(bar);
    pageBox_->setKeyboardTracking(false);
    pageBox_->setFocusPolicy(Qt::ClickFocus); // Home, End and the page keys stay with the pages
    bar->addWidget(pageBox_);
    pageCount_ = new QLabel(bar);
    bar->addWidget(pageCount_);
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != CurrentPage()) GoToPage(page);
    });
    add(QString(), QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown), [this] { GoToPage(CurrentPage() + 1); })
        ->setToolTip(QStringLiteral("Next page (Page Down)"));
    add(QString(), QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End), [this] { GoToPage(PageCount()); })
        ->setToolTip(QStringLiteral("Last page (End)"));
    bar->addSeparator();
    add(QStringLiteral("Find"), QStyle::SP_FileDialogContentsView, QKeySequence::Find, [this] { ShowFindBar(); });
    for (const auto& [key, forward] : {std::pair(QKeySequence::FindNext, true), std::pair(QKeySequence::FindPrevious, false)}) {
        auto* action = new QAction(this); // keys only, no button
        action->setShortcut(key);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, forward] { Find(findEdit_->text(), forward); });
    }
    QAction* outline = add(QStringLiteral("Outline"), QStyle::SP_FileDialogListView, QKeySequence(), [] {});
    outline->setCheckable(true);
    outline->setChecked(true);
    connect(outline, &QAction::toggled, outline_, &QWidget::setVisible);
    add(QStringLiteral("Page setup"), QStyle::SP_FileDialogInfoView, QKeySequence(), [this] { PageSetupRequested(); });
    bar->addSeparator();
    add(QStringLiteral("Close"), QStyle::SP_DialogCloseButton, QKeySequence(), [this] { accept(); });
}

void PreviewWindow::BuildExportMenu(QToolBar* bar)
{
    exportMenu_ = new QMenu(QStringLiteral("Export"), this);
    for (const exports::FormatEntry& entry : exports::Formats()) {
        const exports::Format format = entry.format;
        connect(exportMenu_->addAction(Text(entry.caption) + QStringLiteral("...")), &QAction::triggered, this,
                [this, format] { Export(format); });
    }
    exportMenu_->addSeparator();
    connect(exportMenu_->addAction(QStringLiteral("E-mail...")), &QAction::triggered, this, [this] { SendByMail(); });
    connect(exportMenu_->addAction(QStringLiteral("Dot-matrix printer...")), &QAction::triggered, this,
            [this] { PrintOnDotMatrix(); });
    auto* button = new QToolButton(bar);
    button->setText(QStringLiteral("Export"));
    button->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(exportMenu_);
    bar->addWidget(button);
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

void PreviewWindow::ZoomIn() { view_->SetZoom(view_->Zoom() * ZoomStep); }

void PreviewWindow::ZoomOut() { view_->SetZoom(view_->Zoom() / ZoomStep); }

void PreviewWindow::FitPageWidth() { view_->SetFit(SheetView::Fit::PageWidth); }

void PreviewWindow::FitWholePage() { view_->SetFit(SheetView::Fit::WholePage); }

void PreviewWindow::Print()
{
    if (report_.sheets.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(report_.name));
    if (!dialogs_.print(this, printer, PageCount())) return;
    int first = 1, last = PageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage();
        last = printer.toPage();
    }
    if (!PrintSheets(printer, report_, first, last)) dialogs_.showError(this, QStringLiteral("The report could not be printed."));
}

void PreviewWindow::ExportPdf() { Export(exports::Format::Pdf); }

bool PreviewWindow::RunExport(const std::function<void(const exports::Progress&)>& work)
{
    QProgressDialog progress(QStringLiteral("Exporting..."), QString(), 0, std::max(1, PageCount()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMs);
    progress.setValue(0);
    try {
        work([&](std::size_t done, std::size_t) { progress.setValue(int(done)); });
        return true;
    } catch (const exports::ExportError& error) {
        progress.reset();
        dialogs_.showError(this, QString::fromStdString(error.what()));
    }
    return false;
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
    const QString suggested =
        QDir::home().filePath(QString::fromStdString(report_.name) + QLatin1Char('.') + Text(entry.suffix));
    const QString path = dialogs_.chooseExportFile(this, entry, suggested);
    if (path.isEmpty()) return;
    QStringList written;
    const bool done = RunExport([&](const exports::Progress& progress) {
        written = exports::ExportReport(report_, format, path, options, progress);
    });
    if (done && entry.opensAfterExport) dialogs_.openFile(written.front());
}

void PreviewWindow::SendByMail()
{
    exports::EngineSettings settings(dialogs_.settingsFile);
    const std::optional<exports::MailRequest> mail =
        dialogs_.mail(this, settings.Mail(), QString::fromStdString(report_.name));
    if (!mail) return;
    settings.SaveMail({mail->account, mail->attachment});
    RunExport([&](const exports::Progress& progress) { exports::MailReport(report_, *mail, progress); });
}

void PreviewWindow::PrintOnDotMatrix()
{
    exports::EngineSettings settings(dialogs_.settingsFile);
    const QStringList printers = dialogs_.printers();
    if (printers.isEmpty()) {
        dialogs_.showError(this, QStringLiteral("No printer is set up."));
        return;
    }
    const std::optional<QString> printer = dialogs_.choosePrinter(this, printers, settings.DotMatrixPrinter());
    if (!printer) return;
    settings.SaveDotMatrixPrinter(*printer);
    RunExport([&](const exports::Progress& progress) {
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
        PreparedReport prepared = reprepare_(setup);
        const int page = CurrentPage();
        report_ = std::move(prepared);
        ShowReport();
        GoToPage(std::min(page, PageCount()));
        return true;
    } catch (const PreparationError& error) {
        dialogs_.showError(this, PreparationErrorText(error.what()));
    } catch (const std::exception& error) {
        dialogs_.showError(this, QString::fromStdString(error.what()));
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
        view_->viewport()->update();
    }
}

void ShowPreview(PreparedReport report, PreviewOptions options, Reprepare reprepare, QWidget* parent)
{
    PreviewWindow window(std::move(report), options, std::move(reprepare), StandardPreviewDialogs(), parent);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.exec();
}

} // namespace pelmora::engine::preview

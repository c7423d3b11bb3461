#pragma once

#include "engine/PreparedReport.h"
#include "engine/export/EngineSettings.h"
#include "engine/export/ExportFormats.h"
#include "engine/export/MailExport.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QSpinBox;
class QKeyEvent;
class QToolBar;
class QWidget;

namespace pelmora::engine::preview {

class SheetView;

// The dialogs the preview opens, and what its exports reach outside the
// program; tests replace them. A dialog answers nullopt (or an empty path)
// when it is cancelled.
struct PreviewDialogs {
    std::function<bool(QWidget* parent, QPrinter& printer, int sheetCount)> print; // false: cancelled
    std::function<QString(QWidget* parent, const exports::FormatEntry& format, const QString& suggestedPath)> chooseExportFile;
    std::function<std::optional<int>(QWidget* parent)> chooseResolution; // dots per inch of the picture formats
    // The mail dialog, filled in with start.
    std::function<std::optional<exports::MailRequest>(QWidget* parent, const exports::MailRequest& start)> mail;
    std::function<std::optional<QString>(QWidget* parent, const QStringList& printers, const QString& last)> choosePrinter;
    std::function<std::optional<PageSetup>(QWidget* parent, const PageSetup& current)> pageSetup;
    std::function<std::optional<QString>(QWidget* parent, const QString& text)> editText;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showError; // title: what failed
    std::function<void(QWidget* parent, const QString& text)> inform; // what was sent or written

    std::function<bool(const QString& path)> openFile; // in the desktop's program for it; false when none
    std::function<QStringList()> printers;            // the CUPS printers
    std::function<void(const QString& printer, const QString& title, const QByteArray& job)> printRaw;
    QString settingsFile = exports::EngineSettings::DefaultFile();
};

PreviewDialogs StandardPreviewDialogs();

// Where the file dialogs of the exports start for a report, as the program
// suggests it: the folder of what the report prints, and the file name
// without its extension. An empty folder or name leaves the choice to the
// preview (the home folder, the report's name).
struct ExportStart {
    QString folder;
    QString baseName;
};

// Prepares the report again with another paper and margins; throws what the
// preparation throws.
using Reprepare = std::function<PreparedReport(const PageSetup& setup)>;

// The preview of a prepared report: print, the exports (quick export to
// PDF, the Export menu of every format, e-mail and dot-matrix printing),
// zoom, page navigation, text search, the sheet outline, page setup and,
// where the report allows it, editing of the prepared texts for this
// printout.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(PreparedReport report, PreviewOptions options, Reprepare reprepare,
                  PreviewDialogs dialogs = StandardPreviewDialogs(), QWidget* parent = nullptr);

    // The file the exports' file dialogs start with.
    void SetExportStart(ExportStart start) { exportStart_ = std::move(start); }
    // The folder last exported to, else the suggested one, else the home
    // folder; the export's name, ended as FileNameOf ends it.
    QString SuggestedExportFile(exports::Format format) const;

    void Print();
    // Quick export: the PDF filter.
    void ExportPdf();
    // An export filter: asks for the resolution of a picture format and for
    // the file (adding the format's extension to a name without it), writes
    // the whole report with progress shown, keeps its folder for the next
    // export, opens a PDF or RTF afterwards, names the file or the pictures
    // written where it opens none and shows a failure with its reason.
    void Export(exports::Format format);
    // Sends the report, its attachment named as its export's file, behind
    // a progress box that can cancel the send, and says so once it has
    // gone; the account is kept once a message has gone through it. After a
    // failed or cancelled send the dialog comes back with what was typed,
    // the password only where it is to be remembered.
    void SendByMail();
    void PrintOnDotMatrix();
    void ZoomIn();
    void ZoomOut();
    void FitPageWidth();
    void FitWholePage();
    // Pages count from 1.
    void GoToPage(int page);
    int CurrentPage() const;
    int PageCount() const;
    void ShowFindBar();
    // Moves to the next (or previous) text that contains the query; false
    // when none does.
    bool Find(const QString& query, bool forward = true);
    // The zoom as typed or chosen in the toolbar ("150%", "150"), brought
    // within 25 to 400 per cent; false when the text is no number.
    bool SetZoomText(const QString& text);
    void PageSetupRequested();
    // Prepares the report again for the setup; on an error the report stays
    // as it was and the error is shown.
    bool ApplyPageSetup(const PageSetup& setup);
    void EditText(int sheet, std::size_t item);

    const PreparedReport& Report() const { return report_; }
    std::optional<TextMatch> CurrentMatch() const { return match_; }
    SheetView* View() const { return view_; }
    QListWidget* Outline() const { return outline_; }
    QMenu* ExportMenu() const { return exportMenu_; }

protected:
    // In the find bar Enter finds the next match and Shift+Enter the
    // previous one; Escape closes the find bar while it is open, and in the
    // zoom or page box puts back the value in force and gives the keys back
    // to the sheets.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFindBar();
    void BuildToolBar(QToolBar* bar);
    void BuildPageBox(QToolBar* bar);
    void BuildZoomBox(QToolBar* bar);
    void ShowZoom(double zoom);
    void BuildExportMenu(QToolBar* bar);
    // Runs an export with a progress dialog, its title saying what is
    // exported, whose Cancel stops it between sheets; false when it was
    // cancelled or failed (the reason shown under the title failure).
    bool RunExport(const QString& title, const QString& failure,
                   const std::function<void(const exports::Progress&)>& work);
    // Composes and sends the message; false when that failed (the reason
    // shown) or was cancelled.
    bool Send(const exports::MailRequest& mail);
    // The error and information boxes, their texts with control characters
    // escaped: a file name or a value of the report can colour nothing.
    void ShowError(const QString& title, const QString& text);
    void Inform(const QString& text);
    // The name of the exports' files: the suggested one, else the report's.
    QString ExportName() const;
    bool InEditBox() const;
    void ShowReport();
    void OnSheetChanged(int sheet);

    PreparedReport report_;
    PreviewOptions options_;
    Reprepare reprepare_;
    PreviewDialogs dialogs_;
    ExportStart exportStart_;
    SheetView* view_ = nullptr;
    QListWidget* outline_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findStatus_ = nullptr;
    std::optional<TextMatch> match_;
    QString matchQuery_;
    std::optional<exports::MailRequest> unsentMail_; // what the mail dialog starts with again
};

// Shows the preview modally and maximised; returns when it is closed.
void ShowPreview(PreparedReport report, PreviewOptions options, Reprepare reprepare, ExportStart exportStart,
                 QWidget* parent);

} // namespace pelmora::engine::preview

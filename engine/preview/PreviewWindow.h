#pragma once

#include "engine/PreparedReport.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QSpinBox;
class QToolBar;
class QWidget;

namespace pelmora::engine::preview {

class SheetView;

// The dialogs the preview opens; tests replace them.
struct PreviewDialogs {
    std::function<bool(QWidget* parent, QPrinter& printer, int sheetCount)> print; // false: cancelled
    std::function<QString(QWidget* parent, const QString& suggestedPath)> choosePdfFile; // empty: cancelled
    std::function<std::optional<PageSetup>(QWidget* parent, const PageSetup& current)> pageSetup;
    std::function<std::optional<QString>(QWidget* parent, const QString& text)> editText;
    std::function<void(QWidget* parent, const QString& text)> showError;
};

PreviewDialogs StandardPreviewDialogs();

// Prepares the report again with another paper and margins; throws what the
// preparation throws.
using Reprepare = std::function<PreparedReport(const PageSetup& setup)>;

// The preview of a prepared report: print, PDF export, zoom, page
// navigation, text search, the sheet outline, page setup and, where the
// report allows it, editing of the prepared texts for this printout.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(PreparedReport report, PreviewOptions options, Reprepare reprepare,
                  PreviewDialogs dialogs = StandardPreviewDialogs(), QWidget* parent = nullptr);

    void Print();
    void ExportPdf();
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
    void PageSetupRequested();
    // Prepares the report again for the setup; on an error the report stays
    // as it was and the error is shown.
    bool ApplyPageSetup(const PageSetup& setup);
    void EditText(int sheet, std::size_t item);

    const PreparedReport& Report() const { return report_; }
    std::optional<TextMatch> CurrentMatch() const { return match_; }
    SheetView* View() const { return view_; }
    QListWidget* Outline() const { return outline_; }

private:
    void BuildToolBar(QToolBar* bar);
    void ShowReport();
    void OnSheetChanged(int sheet);

    PreparedReport report_;
    PreviewOptions options_;
    Reprepare reprepare_;
    PreviewDialogs dialogs_;
    SheetView* view_ = nullptr;
    QListWidget* outline_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findStatus_ = nullptr;
    std::optional<TextMatch> match_;
    QString matchQuery_;
};

// Shows the preview modally and maximised; returns when it is closed.
void ShowPreview(PreparedReport report, PreviewOptions options, Reprepare reprepare, QWidget* parent);

} // namespace pelmora::engine::preview

#pragma once

#include "engine/preview/PreviewWindow.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <QPrinter>

#include <memory>
#include <ostream>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

// A preview window on a report of three sheets (or of as many as its
// payments fill), its dialogs answering as a test tells them and recording
// what the preview asked and sent out.

namespace pelmora::test {

// Advance-tax payments, 60 of which fill three sheets.
constexpr int ThreeSheetsOfPayments = 60;
engine::PreparedReport Prepared(const std::optional<engine::PageSetup>& setup = std::nullopt,
                                int payments = ThreeSheetsOfPayments);

// Whether the busy cursor shows.
bool Busy();

struct Answers {
    std::optional<QString> editedText;
    QString exportPath;                        // the file chosen for an export
    std::optional<int> resolution;             // chosen for a picture format
    std::optional<engine::exports::MailRequest> mail; // the first mail dialog's answer; later ones are cancelled
    bool desktopOpens = true;                  // whether the desktop has a program for an exported file
    std::optional<QString> printer;            // chosen for dot-matrix printing
    QStringList printers;                      // that CUPS would list
    std::function<bool(QPrinter&)> print = [](QPrinter&) { return false; };

    int pageSetupsAsked = 0;                   // the page setup dialog answers "cancelled"
    std::vector<QString> errors;
    std::vector<QString> errorTitles;
    std::vector<bool> busyOverErrors;          // the cursor over each error box
    std::vector<bool> busyWhileSending;        // the cursor while each raw job was sent
    std::vector<QString> informed;             // what the preview told of a send or an export
    std::vector<QString> opened;               // files opened after an export
    std::vector<engine::exports::MailRequest> mailStarts; // what each mail dialog was filled in with
    std::vector<std::string> askedFormats;     // the file dialogs' captions
    std::vector<QString> suggestedFiles;       // the files the file dialogs started with
    std::vector<QString> lastPrinters;         // the last choice each printer dialog was given
    std::vector<std::pair<QString, QByteArray>> jobs; // printer, raw job
    std::unique_ptr<TempFolder> settingsFolder = std::make_unique<TempFolder>();

    QString SettingsFile() const;
    engine::preview::PreviewDialogs Dialogs();
};

struct Preview {
    Answers answers;
    std::vector<engine::PageSetup> preparedFor;
    std::vector<bool> busyWhilePreparing;
    bool failNext = false;
    std::unique_ptr<engine::preview::PreviewWindow> window;

    explicit Preview(engine::PreviewOptions options = {}, int payments = ThreeSheetsOfPayments);
};

} // namespace pelmora::test

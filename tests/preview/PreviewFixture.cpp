/*
 * Builds a preview window over a prepared test report whose data holds a chosen number of schedule
 * entries. Every dialog the window would show is replaced by a callback that answers from the
 * Answers fields and records what was asked. Preview owns the Answers and hands their Dialogs to
 * the window, together with a re-preparation callback. That callback records each page setup and
 * whether the busy cursor showed, and it throws when failNext is set. The callbacks capture the
 * Answers' address, and answers is declared before window, so the window is destroyed first.
 */
#include "tests/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <utility>

namespace pelmora::test {

namespace {

// Returns the fixed INI sections followed by one SCHEDULE-IT section per payment, numbered from 1;
// for example, n = 2 appends SrNo=1 with "Bank 1" and SrNo=2 with "Bank 2", and n <= 0 appends
// none.
std::string Payments(int n)
{
    std::string ini = "[PART-A-GEN]\r\nUser=Courtesy : example.org\r\npi_Sex1=0\r\n[PART-B]\r\nveri_place=Pune\r\n";
    for (int i = 1; i <= n; ++i)
        ini += "[SCHEDULE-IT-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\nBank=Bank " + std::to_string(i) + "\r\n";
    return ini;
}

} // namespace

engine::PreparedReport Prepared(const std::optional<engine::PageSetup>& setup, int payments)
{
    // An empty setup prepares the report with its own page setup.
    return PrepareTestLayout("arrangements.xml", "ITR1.xml", Payments(payments), setup);
}

// This is false when no override cursor is set at all, so only a wait cursor pushed by the window
// counts.
bool Busy()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Each Answers owns a fresh TempFolder, so no test reads settings another one wrote.
QString Answers::SettingsFile() const { return QString::fromStdString((settingsFolder->Path() / "ReportEngine.ini").string()); }

engine::preview::PreviewDialogs Answers::Dialogs()
{
    engine::preview::PreviewDialogs d = engine::preview::StandardPreviewDialogs();
    // The default print answer returns false, which a test can replace to drive the printer
    // itself.
    d.print = [this](QWidget*, QPrinter& printer, int) { return print(printer); };
    d.chooseExportFile = [this](QWidget*, const engine::exports::FormatEntry& format, const QString& suggested) {
        askedFormats.emplace_back(format.caption);
        suggestedFiles.push_back(suggested);
        return exportPath;
    };
    d.chooseResolution = [this](QWidget*) { return resolution; };
    d.mail = [this](QWidget*, const engine::exports::MailRequest& start) {
        mailStarts.push_back(start);
        // Hands over the stored answer once and clears it, so every later mail dialog gets
        // nullopt.
        return std::exchange(mail, std::nullopt);
    };
    d.choosePrinter = [this](QWidget*, const QStringList&, const QString& last) {
        lastPrinters.push_back(last);
        return printer;
    };
    // This always answers nullopt and only counts the call, so the window keeps its current setup.
    d.pageSetup = [this](QWidget*, const engine::PageSetup&) -> std::optional<engine::PageSetup> {
        ++pageSetupsAsked;
        return std::nullopt;
    };
    d.editText = [this](QWidget*, const QString&) { return editedText; };
    d.showError = [this](QWidget*, const QString& title, const QString& text) {
        errors.push_back(text);
        errorTitles.push_back(title);
        // This is recorded at the moment the error box would open, to check that the wait cursor
        // was lifted first.
        busyOverErrors.push_back(Busy());
    };
    d.inform = [this](QWidget*, const QString& text) { informed.push_back(text); };
    d.openFile = [this](const QString& path) {
        // The path is recorded only when the answer is true, so a failed open leaves opened
        // unchanged.
        if (desktopOpens) opened.push_back(path);
        return desktopOpens;
    };
    d.printers = [this] { return printers; };
    d.printRaw = [this](const QString& printer, const QString&, const QByteArray& job) {
        jobs.emplace_back(printer, job);
        busyWhileSending.push_back(Busy());
    };
    d.settingsFile = SettingsFile();
    return d;
}

Preview::Preview(engine::PreviewOptions options, int payments)
{
    // The first preparation uses the report's own setup; later ones come through the callback with
    // the setup chosen in the window.
    window = std::make_unique<engine::preview::PreviewWindow>(
        Prepared(std::nullopt, payments), options,
        [this, payments](const engine::PageSetup& setup) {
            preparedFor.push_back(setup);
            busyWhilePreparing.push_back(Busy());
            // This throws before preparing anything, so a test can check that the window keeps the
            // report it already shows.
            if (failNext) throw engine::PreparationError("Could not convert \"\" into a Boolean");
            return Prepared(setup, payments);
        },
        answers.Dialogs());
    window->resize(900, 700);
    window->show();
    // Waits until the window is exposed, so its viewport has its real size before any test
    // measures it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

} // namespace pelmora::test

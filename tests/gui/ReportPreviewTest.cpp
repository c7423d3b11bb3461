#include "app/MainWindow.h"
#include "app/ReportPreview.h"
#include "engine/preview/PreviewWindow.h"
#include "reports/ReportPreparation.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

// The window whose requests open the real preview, with the layouts of a
// folder of the test's own (or of a folder of that name in it): it holds
// the acknowledgement's layouts only.
struct WindowWithPreview {
    TempFolder dataFolder;
    TempFolder layouts;
    std::vector<QString> errorBoxes;
    std::vector<bool> busyOverErrorBoxes;
    std::vector<QString> windowErrors;
    std::unique_ptr<MainWindow> window;

    explicit WindowWithPreview(const std::string& layoutsFolder = {})
    {
        const std::filesystem::path folder = layouts.Path() / layoutsFolder;
        std::filesystem::create_directories(folder);
        for (const char* file :
             {"Acknowledgement.xml", "Acknowledgement-2010.xml", "AcknowledgementParts.xml", "Courtesy.xml", "emblem.png"})
            QFile::copy(QDir(reports::LayoutsFolder()).filePath(QString::fromLatin1(file)),
                        QDir(QString::fromStdString(folder.string())).filePath(QString::fromLatin1(file)));
        SessionSettings settings{dataFolder.WithSeparator(),
                               PreviewShower([this] { return static_cast<QWidget*>(window.get()); },
                                             [this] { return window->Session().PathField(); },
                                             QString::fromStdString(folder.string()),
                                             [this](QWidget*, const QString& text) {
                                                 errorBoxes.push_back(text);
                                                 busyOverErrorBoxes.push_back(QGuiApplication::overrideCursor() != nullptr);
                                             })};
        WindowDialogs dialogs = StandardDialogs();
        dialogs.chooseFile = [](QWidget*, const QString&) { return std::optional(QString::fromStdString(SamplePath("ITR1-2009.xml"))); };
        dialogs.showError = [this](QWidget*, const QString& text) { windowErrors.push_back(text); };
        window = std::make_unique<MainWindow>(settings, dialogs);
        window->BrowseButton()->click();
    }
};

TEST(ReportPreview, TheAcknowledgementOpensInTheModalPreview)
{
    WindowWithPreview w;
    int pages = 0;
    std::string name;
    bool maximised = false;
    bool busy = true; // the cursor over the open preview
    QString suggested; // the file the exports start with
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<engine::preview::PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        pages = preview->PageCount();
        name = preview->Report().name;
        maximised = preview->windowState() & Qt::WindowMaximized;
        busy = QGuiApplication::overrideCursor() != nullptr;
        suggested = preview->SuggestedExportFile(engine::exports::Format::Pdf);
        preview->close();
    });
    w.window->AcknowledgementButton()->click();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(name, "Acknowledgement");
    EXPECT_TRUE(maximised);
    EXPECT_FALSE(busy);
    // Beside the return, under its form, PAN and assessment year.
    const std::filesystem::path sample = SamplePath("ITR1-2009.xml");
    EXPECT_EQ(suggested.toStdString(), (sample.parent_path() / "ITR1 ABCPI1234K 2009-10 Acknowledgement.pdf").string());
    EXPECT_TRUE(w.errorBoxes.empty());
    EXPECT_TRUE(w.windowErrors.empty());
}

// Every text of the prepared report, one after the other.
std::string TextsOf(const engine::PreparedReport& report)
{
    std::string texts;
    for (const engine::Sheet& sheet : report.sheets)
        for (const engine::PreparedItem& item : sheet.items)
            if (const auto* text = std::get_if<engine::PreparedText>(&item)) texts += text->text.toStdString() + "\n";
    return texts;
}

TEST(ReportPreview, PageSetupKeepsTheReturnTheDataFileHeldWhenThePreviewOpened)
{
    WindowWithPreview w;
    const std::string dataFile = (w.dataFolder.Path() / "ACK.WIN").string();
    std::string before, after;
    bool applied = false;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<engine::preview::PreviewWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        before = TextsOf(preview->Report());
        // Another run beside the same executable writes its acknowledgement.
        std::string other = test::ReadText(dataFile);
        const std::size_t name = other.find("RAMESH KUMAR IYENGAR");
        ASSERT_NE(name, std::string::npos);
        other.replace(name, 20, "SOMEONE ELSE ALTOGETHER");
        w.dataFolder.Write("ACK.WIN", other);
        applied = preview->ApplyPageSetup(engine::PageSetup{{297, 210}, {5, 5, 5, 5}});
        after = TextsOf(preview->Report());
        preview->close();
    });
    w.window->AcknowledgementButton()->click();
    ASSERT_TRUE(applied);
    EXPECT_NE(before.find("RAMESH KUMAR IYENGAR"), std::string::npos);
    EXPECT_EQ(after.find("SOMEONE ELSE"), std::string::npos);
    EXPECT_NE(after.find("RAMESH KUMAR IYENGAR"), std::string::npos);
}

TEST(ReportPreview, AReportThatCannotBePreparedShowsTheEnginesErrorBoxAndTheWindowGoesOn)
{
    WindowWithPreview w;
    w.window->FormButton()->click(); // the folder holds no ITR-1 layout
    ASSERT_EQ(w.errorBoxes.size(), 1u);
    EXPECT_TRUE(w.errorBoxes[0].startsWith(
        QStringLiteral("The following error(s) have occured:\nThe report layout ITR1.xml is missing from ")))
        << w.errorBoxes[0].toStdString();
    EXPECT_EQ(w.busyOverErrorBoxes, std::vector<bool>{false});
    EXPECT_TRUE(w.windowErrors.empty());
    EXPECT_TRUE(w.window->AcknowledgementButton()->isEnabled());

    // A folder name with control characters shows them escaped.
    WindowWithPreview odd("lay\x01\x1b[31mouts");
    odd.window->FormButton()->click();
    ASSERT_EQ(odd.errorBoxes.size(), 1u);
    EXPECT_TRUE(odd.errorBoxes[0].endsWith(QStringLiteral("/lay\\x01\\x1b[31mouts."))) << odd.errorBoxes[0].toStdString();
}

} // namespace
} // namespace pelmora

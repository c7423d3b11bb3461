#include "app/MainWindow.h"
#include "engine/FontMap.h"
#include "engine/preview/PreviewWindow.h"
#include "tests/gui/Skinned.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace pelmora {
namespace {

using test::SamplePath;
using test::TempFolder;

// Whether the busy cursor shows.
bool Busy()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// The window with its dialogs replaced: the open dialog answers from a queue,
// warnings and errors are recorded.
struct WindowUnderTest {
    TempFolder folder;
    std::deque<std::optional<QString>> answers;
    std::vector<QString> startFiles;
    std::vector<QString> warnings;
    std::vector<QString> errors;
    std::vector<ReportChoice> shown;
    std::vector<bool> busyWhenShown, busyWhenTold; // the cursor as each report and each message was shown
    // When set, thrown by the open dialog and by the report.
    std::function<void()> fault;
    MainWindow window{
        {folder.WithSeparator(),
         [this](const ReportChoice& c) {
             if (fault) fault();
             shown.push_back(c);
             busyWhenShown.push_back(Busy());
         }},
        {[this](QWidget*, const QString& start) {
             if (fault) fault();
             startFiles.push_back(start);
             auto answer = answers.front();
             answers.pop_front();
             return answer;
         },
         [this](QWidget*, const QString& text) {
             warnings.push_back(text);
             busyWhenTold.push_back(Busy());
         },
         [this](QWidget*, const QString& text) {
             errors.push_back(ErrorBoxText(text));
             busyWhenTold.push_back(Busy());
         }}};

    void Browse(std::optional<QString> answer)
    {
        answers.push_back(std::move(answer));
        window.BrowseButton()->click();
    }
};

TEST(MainWindow, LooksAsDesigned)
{
    WindowUnderTest w;
    EXPECT_EQ(w.window.windowTitle(), "Pelmora ( Release v." PELMORA_VERSION ")");
    // No minimise or maximise button; only the desktop's close.
    EXPECT_TRUE(w.window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.window.windowFlags() & Qt::WindowMaximizeButtonHint);

    const struct {
        const char* name;
        const char* text;
    } controls[] = {
        {"bsSkinStdLabel1", "XML File :"},
        {"EditXmlPath", nullptr},
        {"btnOpen", "&Browse"},
        {"btnForm", "&Form"},
        {"btnAck", "&Acknowledgement"},
        {"bsSkinTextLabel1", "With Best Compliments From : "},
        {"bsSkinLinkLabel1", nullptr},
        {"Image1", nullptr},
    };
    for (const auto& c : controls) {
        QWidget* widget = w.window.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        if (!c.text) continue;
        QString text;
        if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_EQ(w.window.PathEdit()->text(), "");
    EXPECT_FALSE(w.window.PathEdit()->isEnabled());
    EXPECT_FALSE(w.window.FormButton()->icon().isNull());
    EXPECT_EQ(w.window.BrowseButton()->nextInFocusChain(), w.window.FormButton());
    EXPECT_EQ(w.window.FormButton()->nextInFocusChain(), w.window.AcknowledgementButton());
}

// Where a control shows itself in the window: a button, the path field or
// the logo its whole box, a label of text the room its text takes from the
// box's top left corner.
QRect ShownArea(const QWidget& control)
{
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label || label->text().isEmpty()) return control.geometry();
    const QSize text = label->wordWrap()
                           ? QSize(std::min(label->fontMetrics().horizontalAdvance(label->text()), label->width()),
                                   label->heightForWidth(label->width()))
                           : label->sizeHint();
    return {control.pos(), text};
}

// In the skin and the typefaces the program starts with, the window, which
// cannot be resized, holds every control clear of the others, and each shows
// its text whole.
TEST(MainWindow, EveryControlShowsItsTextWholeInsideTheWindowAndClearOfTheOthers)
{
    engine::InstallFontSubstitutions();
    const Skinned skin;
    WindowUnderTest w;
    w.window.show();
    EXPECT_EQ(w.window.minimumSize(), w.window.maximumSize());

    const auto* panel = w.window.findChild<QWidget*>(QStringLiteral("bsSkinPanel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), w.window.rect());
    const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(controls.size(), 8);
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect shown = ShownArea(*control);
        EXPECT_TRUE(panel->rect().contains(shown)) << "shown at " << ::testing::PrintToString(shown);
        EXPECT_TRUE(control->geometry().contains(shown)) << "needs " << ::testing::PrintToString(shown);
        if (qobject_cast<QPushButton*>(control)) {
            EXPECT_LE(control->sizeHint().width(), control->width());
            EXPECT_LE(control->sizeHint().height(), control->height());
        }
        for (QWidget* other : controls) {
            if (other == control) continue;
            EXPECT_FALSE(shown.intersects(ShownArea(*other))) << "over " << other->objectName().toStdString();
        }
    }
}

TEST(MainWindow, CtrlQClosesTheWindow)
{
    WindowUnderTest w;
    w.window.show();
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QTest::keyClick(&w.window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.window.isVisible());
}

TEST(MainWindow, BrowseShowsThePathInCapitalsAndRequestsUseTheRealPath)
{
    WindowUnderTest w;
    const QString sample = QString::fromStdString(SamplePath("ITR1-2009.xml"));
    w.Browse(sample);
    EXPECT_TRUE(w.warnings.empty());
    EXPECT_EQ(w.window.PathEdit()->text(), sample.toUpper());
    EXPECT_EQ(w.startFiles.back(), "") << "the dialog first opens in the program's folder";

    w.window.FormButton()->click();
    w.window.AcknowledgementButton()->click();
    EXPECT_TRUE(w.warnings.empty());
    ASSERT_EQ(w.shown.size(), 2u);
    EXPECT_EQ(w.shown[0].entry->layoutFile, "ITR1.xml");
    EXPECT_EQ(w.shown[1].entry->layoutFile, "Acknowledgement.xml");

    w.Browse(std::nullopt);
    EXPECT_EQ(w.startFiles.back(), sample) << "the dialog opens where the last file was";
    EXPECT_EQ(w.window.PathEdit()->text(), sample.toUpper());
}

// A file refused with a warning leaves the field naming the return loaded
// before, a cancelled dialog afterwards too, and Form prints that return.
TEST(MainWindow, ARefusedFileLeavesTheFieldAndWhatPrintsAsTheyWere)
{
    WindowUnderTest w;
    const QString sample = QString::fromStdString(SamplePath("ITR1-2009.xml"));
    w.Browse(sample);
    for (const char* refused : {"ITR1-2011.xml", "ITR7-2009.xml", "not-a-return.xml"}) {
        SCOPED_TRACE(refused);
        w.warnings.clear();
        w.shown.clear();
        w.Browse(QString::fromStdString(SamplePath(refused)));
        EXPECT_EQ(w.warnings.size(), 1u);
        EXPECT_EQ(w.window.PathEdit()->text(), sample.toUpper());
        w.Browse(std::nullopt);
        EXPECT_EQ(w.window.PathEdit()->text(), sample.toUpper()) << "after a cancelled dialog";
        w.window.FormButton()->click();
        ASSERT_EQ(w.shown.size(), 1u);
        EXPECT_EQ(w.shown[0].entry->layoutFile, "ITR1.xml");
        EXPECT_NE(test::ReadText(w.shown[0].dataFile).find("AssessmentYear=2009-2010"), std::string::npos);
    }
}

// Whether the busy cursor shows while a return is read. The return is made
// large, so that the window's thread holds it open for a while; a second
// thread looks at the cursor once it sees the file open, which is after the
// busy cursor was set and before it goes.
bool BusyWhileAReturnArrives(WindowUnderTest& w, const std::string& sample)
{
    std::string text = test::ReadText(sample);
    text.insert(text.rfind("</ITRETURN:ITR>"), "<!--" + std::string(32 << 20, '.') + "-->");
    const std::filesystem::path file = w.folder.Write("arriving.xml", text);
    std::atomic<bool> browsed = false;
    bool busy = false, seen = false;
    std::thread watcher([&] {
        while (!browsed && !seen)
            for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
                std::error_code ec;
                if (std::filesystem::read_symlink(entry.path(), ec) != file) continue;
                busy = Busy();
                seen = true;
                break;
            }
    });
    w.Browse(QString::fromStdString(file.string()));
    browsed = true;
    watcher.join();
    EXPECT_TRUE(seen) << "the return was read too fast to be seen open";
    return busy;
}

TEST(MainWindow, TheBusyCursorShowsWhileACommandWorksAndTheOrdinaryOneOverItsMessages)
{
    const std::string sample = SamplePath("ITR1-2009.xml");
    const struct {
        const char* command;
        std::function<bool(WindowUnderTest&)> busyWhileWorking;
    } commands[] = {
        {"Browse", [&](WindowUnderTest& w) { return BusyWhileAReturnArrives(w, sample); }},
        {"Form",
         [&](WindowUnderTest& w) {
             w.Browse(QString::fromStdString(sample));
             w.window.FormButton()->click();
             return w.busyWhenShown.at(0);
         }},
        {"Acknowledgement",
         [&](WindowUnderTest& w) {
             w.Browse(QString::fromStdString(sample));
             w.window.AcknowledgementButton()->click();
             return w.busyWhenShown.at(0);
         }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        WindowUnderTest w;
        EXPECT_TRUE(c.busyWhileWorking(w));
        EXPECT_TRUE(w.warnings.empty());
        EXPECT_FALSE(Busy()) << "afterwards";
    }

    WindowUnderTest w;
    w.Browse(QString::fromStdString(SamplePath("broken.xml")));
    w.Browse(QString::fromStdString(SamplePath("decimal-tds.xml")));
    w.window.FormButton()->click();
    EXPECT_EQ(w.busyWhenTold, (std::vector<bool>{false, false})) << "a warning, an error";
}

// The texts of the files in view that their columns cut.
std::vector<std::string> CutTexts(const QTreeView& files)
{
    std::vector<std::string> cut;
    const QAbstractItemModel& model = *files.model();
    for (int row = 0; row < model.rowCount(files.rootIndex()); ++row)
        for (int column = 0; column < model.columnCount(files.rootIndex()); ++column) {
            const QModelIndex index = model.index(row, column, files.rootIndex());
            const QRect cell = files.visualRect(index);
            if (cell.intersects(files.viewport()->rect()) && cell.width() < files.sizeHintForIndex(index).width())
                cut.push_back(index.data().toString().toStdString());
        }
    return cut;
}

TEST(MainWindow, TheFileDialogsOpenInTheFolderTheyAreGivenAndShowEveryColumnInFull)
{
    const QString sample = QString::fromStdString(SamplePath("ITR1-2009.xml"));
    const QString samples = QFileInfo(sample).absolutePath();
    const struct {
        const char* dialog;
        std::function<void()> open;
    } dialogs[] = {
        {"open", [&] { StandardDialogs().chooseFile(nullptr, sample); }},
        {"export", [&] {
             engine::preview::StandardPreviewDialogs().chooseExportFile(
                 nullptr, engine::exports::EntryOf(engine::exports::Format::ExcelXml), samples + "/ITR1 2009-10.xml");
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        QString folder;
        int files = 0;
        std::vector<std::string> cut{"no dialog"};
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            // The folder is read, and the columns sized, in the background.
            static_cast<void>(QTest::qWaitFor(
                [&] { return view->model()->rowCount(view->rootIndex()) > 20 && CutTexts(*view).empty(); }));
            files = view->model()->rowCount(view->rootIndex());
            cut = CutTexts(*view);
            dialog->reject();
        });
        d.open();
        EXPECT_EQ(folder, samples);
        EXPECT_GT(files, 20);
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
}

TEST(MainWindow, WarningsInTheWarningBox)
{
    WindowUnderTest w;
    w.window.FormButton()->click();
    w.window.AcknowledgementButton()->click();
    w.Browse(QString::fromStdString(SamplePath("ITR7-2009.xml")));
    w.Browse(QString::fromStdString(SamplePath("not-a-return.xml")));
    w.Browse(QString::fromStdString(SamplePath("broken.xml")));
    ASSERT_EQ(w.warnings.size(), 5u);
    EXPECT_EQ(w.warnings[0], "File not found !");
    EXPECT_EQ(w.warnings[1], "File not found !");
    EXPECT_EQ(w.warnings[2], "ITR No. Missing ?");
    EXPECT_EQ(w.warnings[3], "Assessment Year Valid only [2008,2009,2010]");
    EXPECT_TRUE(w.warnings[4].startsWith("Start-end tags mismatch\nLine: 6\n"));
    EXPECT_EQ(w.window.PathEdit()->text(), "");
    EXPECT_TRUE(w.shown.empty());
}

// A message that quotes a file or its name shows its control characters
// escaped, in the warning box and in the error box alike.
TEST(MainWindow, ControlCharactersInAMessageAreShownEscaped)
{
    WindowUnderTest w;
    const std::string colour = "\x01\x1b[31m";
    w.Browse(QString::fromStdString(w.folder.Write("colour.xml", "<R>\n<F>" + colour + "\x80</F></R>")));
    const std::string gone = w.folder.WithSeparator() + "gone" + colour + ".xml";
    w.Browse(QString::fromStdString(gone));
    ASSERT_EQ(w.warnings.size(), 2u);
    EXPECT_EQ(w.warnings[0], QStringLiteral("Character XML does not allow\nLine: 2\n<F>\\x01\\x1b[31m\\x80</F></R>"));
    EXPECT_EQ(w.warnings[1], QString::fromStdString("Cannot open file \"" + w.folder.WithSeparator() +
                                                    "gone\\x01\\x1b[31m.xml\": No such file or directory."));

    // XML allows the 8-bit controls, and the controls that turn the
    // direction of a text, as an amount that is no number.
    std::string source = test::ReadText(SamplePath("ITR1-2009.xml"));
    const std::string amount = "<ITRForm:IncChrgSal>";
    const std::size_t at = source.find(amount) + amount.size();
    source.replace(at, source.find('<', at) - at, "&#x9B;31m&#x202E;5&#x2066;");
    w.Browse(QString::fromStdString(w.folder.Write("csi.xml", source)));
    w.window.FormButton()->click();
    EXPECT_EQ(w.errors,
              std::vector<QString>{QStringLiteral("'\\u009b31m\\u202e5\\u2066' is not a valid integer value.")});
    EXPECT_TRUE(w.shown.empty());
}

TEST(MainWindow, AnErrorEndsTheRequestAndTheWindowGoesOn)
{
    WindowUnderTest w;
    w.Browse(QString::fromStdString(SamplePath("decimal-tds.xml")));
    w.window.FormButton()->click();
    ASSERT_EQ(w.errors.size(), 1u);
    EXPECT_EQ(w.errors[0], "'150000.50' is not a valid integer value.");
    EXPECT_TRUE(w.shown.empty());
    w.window.AcknowledgementButton()->click();
    EXPECT_EQ(w.shown.size(), 1u);
}

// Any error that reaches a command, of the program's own kind or not, ends
// in the error box; the window goes on.
TEST(MainWindow, EveryErrorOfACommandEndsInTheErrorBox)
{
    const struct {
        const char* name;
        QPushButton* (MainWindow::*button)() const;
        std::function<void()> fault;
        const char* shown;
    } cases[] = {
        {"Browse, a runtime error", &MainWindow::BrowseButton, [] { throw std::runtime_error("The dialog failed"); },
         "The dialog failed."},
        {"Form, a file-system error", &MainWindow::FormButton,
         [] { throw std::filesystem::filesystem_error("cannot copy file", std::make_error_code(std::errc::no_space_on_device)); },
         "filesystem error: cannot copy file: No space left on device."},
        {"Acknowledgement, not an exception class", &MainWindow::AcknowledgementButton, [] { throw 42; },
         "An unknown error ended the request."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowUnderTest w;
        w.Browse(QString::fromStdString(SamplePath("ITR1-2009.xml")));
        w.fault = c.fault;
        w.answers.push_back(QString::fromStdString(SamplePath("ITR1-2009.xml")));
        (w.window.*c.button)()->click();
        EXPECT_EQ(w.errors, std::vector<QString>{QString::fromLatin1(c.shown)});
        w.fault = nullptr;
        w.errors.clear();
        w.window.FormButton()->click();
        EXPECT_TRUE(w.errors.empty());
        EXPECT_EQ(w.shown.size(), 1u);
    }
}

TEST(MainWindow, ErrorBoxAddsAFullStopAfterLettersAndDigitsOnly)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Unable to write to /x/ITR1.WIN", "Unable to write to /x/ITR1.WIN."},
        {"Element does not contain a single text node", "Element does not contain a single text node."},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a comma,", "Ends with a comma,"},
        {"'12.50' is not a valid integer value", "'12.50' is not a valid integer value."},
        {"Closing bracket)", "Closing bracket)"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

} // namespace
} // namespace pelmora

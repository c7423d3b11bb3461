// The preview window driven as a user would: it opens in its report's zoom
// mode, moves between pages, finds texts, lets texts be changed where the
// report allows it, prepares the report again for another paper, prints and
// exports.

#include "engine/Units.h"
#include "engine/preview/SheetView.h"
#include "tests/preview/PreviewFixture.h"
#include "widgets/PreviewIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>

#include <filesystem>

namespace pelmora::test {
namespace {

using engine::PageSetup;
using engine::preview::PreviewWindow;
using engine::preview::SheetView;

TEST(Preview, OpensAtZoomOneOrFittedToThePageWidthAsItsReportSays)
{
    Preview plain({engine::ZoomMode::None, false});
    EXPECT_EQ(plain.window->View()->CurrentFit(), SheetView::Fit::None);
    EXPECT_DOUBLE_EQ(plain.window->View()->Zoom(), 1.0);

    Preview width({engine::ZoomMode::PageWidth, true});
    SheetView* view = width.window->View();
    EXPECT_EQ(view->CurrentFit(), SheetView::Fit::PageWidth);
    // Converts the 210 mm sheet width to pixels at the view's dpi and zoom; fitted to the page
    // width, it should fill the viewport less 32 px, within 2 px.
    const double sheetWidth = 210 * view->logicalDpiX() / engine::MmPerInch * view->Zoom();
    EXPECT_NEAR(sheetWidth, view->viewport()->width() - 32, 2);
    // A manual zoom step ends the fit, so later resizes no longer rescale the sheet.
    width.window->ZoomIn();
    EXPECT_EQ(view->CurrentFit(), SheetView::Fit::None);
    width.window->FitWholePage();
    // Fitted to the whole page, the 297 mm height must also fit inside the viewport.
    EXPECT_LE(297 * view->logicalDpiX() / engine::MmPerInch * view->Zoom(), view->viewport()->height());
}

TEST(Preview, MovesBetweenPagesByButtonsKeysAndOutline)
{
    Preview p;
    PreviewWindow& w = *p.window;
    ASSERT_EQ(w.PageCount(), 3);
    EXPECT_EQ(w.Outline()->count(), 3);
    EXPECT_EQ(w.CurrentPage(), 1);
    w.GoToPage(3);
    EXPECT_EQ(w.CurrentPage(), 3);
    // Pages count from 1 and outline rows from 0, so page 3 is row 2.
    EXPECT_EQ(w.Outline()->currentRow(), 2);
    EXPECT_EQ(w.findChild<QSpinBox*>()->value(), 3);
    // Key clicks reach the view's handlers only once the window is active.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.View(), Qt::Key_Home);
    EXPECT_EQ(w.CurrentPage(), 1);
    QTest::keyClick(w.View(), Qt::Key_PageDown);
    EXPECT_EQ(w.CurrentPage(), 2);
    QTest::keyClick(w.View(), Qt::Key_End);
    EXPECT_EQ(w.CurrentPage(), 3);
    w.Outline()->setCurrentRow(1);
    EXPECT_EQ(w.CurrentPage(), 2);
    w.findChild<QSpinBox*>()->setValue(1);
    EXPECT_EQ(w.CurrentPage(), 1);
}

TEST(Preview, KeysMoveBetweenSheetsZoomFitShowTheOutlineOpenPageSetupAndClose)
{
    Preview p({engine::ZoomMode::None, false});
    PreviewWindow& w = *p.window;
    SheetView* view = w.View();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    using Fit = SheetView::Fit;
    // Each case resets to page 2 at 50 %. Zoom steps by a factor of 1.25, so from 0.5 zooming in
    // gives 0.625 and zooming out gives 0.4. The zoom is not checked under a fit, because it
    // depends on the viewport size.
    const struct {
        QKeyCombination key;
        int page;    // in view afterwards; each key is pressed on page 2 at 50 %
        double zoom; // afterwards, when no fit is in force
        Fit fit;
    } cases[] = {
        {Qt::CTRL | Qt::Key_Home, 1, 0.5, Fit::None},    {Qt::CTRL | Qt::Key_End, 3, 0.5, Fit::None},
        {QKeyCombination(Qt::Key_Home), 1, 0.5, Fit::None}, {QKeyCombination(Qt::Key_End), 3, 0.5, Fit::None},
        {QKeyCombination(Qt::Key_PageUp), 1, 0.5, Fit::None}, {QKeyCombination(Qt::Key_PageDown), 3, 0.5, Fit::None},
        {Qt::CTRL | Qt::Key_Plus, 2, 0.625, Fit::None},   {Qt::CTRL | Qt::Key_Equal, 2, 0.625, Fit::None},
        {Qt::CTRL | Qt::Key_Minus, 2, 0.4, Fit::None},    {Qt::CTRL | Qt::Key_0, 2, 1.0, Fit::None},
        {QKeyCombination(Qt::Key_W), 2, 0, Fit::PageWidth}, {QKeyCombination(Qt::Key_F), 2, 0, Fit::WholePage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        view->SetZoom(0.5);
        w.GoToPage(2);
        QTest::keyClick(view, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(w.CurrentPage(), c.page);
        EXPECT_EQ(view->CurrentFit(), c.fit);
        if (c.fit == Fit::None) {
            EXPECT_DOUBLE_EQ(view->Zoom(), c.zoom);
        }
    }

    // A page number typed and entered gives the page keys back to the sheets.
    auto* pageBox = w.findChild<QSpinBox*>();
    // The page box is filled as a user would fill it: focus, select all, type, then Return.
    pageBox->setFocus();
    pageBox->selectAll();
    QTest::keyClicks(pageBox, QStringLiteral("3"));
    QTest::keyClick(pageBox, Qt::Key_Return);
    EXPECT_EQ(w.CurrentPage(), 3);
    EXPECT_TRUE(view->hasFocus());
    // The key goes to whatever holds focus, which shows that the view, not the page box, now
    // receives page keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(w.CurrentPage(), 2);

    // F9 toggles the outline; Ctrl+Shift+P asks for page setup, which Answers cancels; Ctrl+W
    // closes the window.
    QTest::keyClick(view, Qt::Key_F9);
    EXPECT_FALSE(w.Outline()->isVisible());
    QTest::keyClick(view, Qt::Key_F9);
    EXPECT_TRUE(w.Outline()->isVisible());
    QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p.answers.pageSetupsAsked, 1);
    QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST(Preview, FindsTextsHighlightsThemAndMovesToTheirPage)
{
    Preview p;
    PreviewWindow& w = *p.window;
    // The lower-case query matches "Bank 60", the last of 60 payments, on sheet index 1, which is
    // page 2.
    ASSERT_TRUE(w.Find(QStringLiteral("bank 60")));
    ASSERT_TRUE(w.CurrentMatch());
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    EXPECT_EQ(w.CurrentPage(), 2);
    ASSERT_TRUE(w.Find(QStringLiteral("Pune")));
    EXPECT_EQ(w.CurrentPage(), 3);
    // A new search starts at the page in view; next and previous go round
    // the matches (the footers of sheets 1 and 2).
    ASSERT_TRUE(w.Find(QStringLiteral("of 3")));
    // The search starts on page 3, where "Pune" was found, and wraps to the first match, on sheet
    // index 0.
    EXPECT_EQ(w.CurrentMatch()->sheet, 0u);
    w.Find(QStringLiteral("of 3"), true);
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    w.Find(QStringLiteral("of 3"), true);
    EXPECT_EQ(w.CurrentMatch()->sheet, 0u);
    w.Find(QStringLiteral("of 3"), false);
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    EXPECT_EQ(w.CurrentPage(), 2);
    // A failed search also clears the previous match.
    EXPECT_FALSE(w.Find(QStringLiteral("no such text")));
    EXPECT_FALSE(w.CurrentMatch());
}

TEST(Preview, EnterInTheFindFieldGoesToTheNextMatchShiftEnterBackAndEscapeClosesOnlyTheFindBar)
{
    Preview p;
    PreviewWindow& w = *p.window;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.ShowFindBar();
    auto* field = w.findChild<QLineEdit*>(QStringLiteral("findEdit"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->hasFocus());
    // The search starts as the text is typed, so the first Return already moves on from the match
    // the typing found.
    QTest::keyClicks(field, QStringLiteral("of 3")); // the footers of sheets 1 and 2
    const struct {
        Qt::KeyboardModifiers modifiers;
        std::size_t sheet;
    } presses[] = {{Qt::NoModifier, 0}, {Qt::NoModifier, 1}, {Qt::NoModifier, 0}, {Qt::ShiftModifier, 1}, {Qt::ShiftModifier, 0}};
    for (const auto& press : presses) {
        QTest::keyClick(field, Qt::Key_Return, press.modifiers);
        ASSERT_TRUE(w.CurrentMatch());
        EXPECT_EQ(w.CurrentMatch()->sheet, press.sheet);
    }
    // Escape closes only the find bar; it also clears the match and returns focus to the view.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(w.CurrentMatch());
    EXPECT_TRUE(w.View()->hasFocus());
}

TEST(Preview, CtrlWheelZoomsAndTheToolbarShowsTheZoomInPerCentToTypeOrChoose)
{
    Preview p({engine::ZoomMode::None, false});
    PreviewWindow& w = *p.window;
    SheetView* view = w.View();
    auto* zoom = w.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText(), "100%");

    auto wheel = [&](int notches, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        // One notch is a vertical delta of 120, the standard wheel step.
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    };
    wheel(1, Qt::ControlModifier);
    // One notch with Ctrl multiplies 1.0 by 1.25; two notches back divide 1.25 by 1.25 twice,
    // giving 0.8.
    EXPECT_DOUBLE_EQ(view->Zoom(), 1.25);
    EXPECT_EQ(zoom->currentText(), "125%");
    wheel(-2, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->Zoom(), 0.8);
    EXPECT_EQ(zoom->currentText(), "80%");
    wheel(-1, Qt::NoModifier); // scrolls
    EXPECT_DOUBLE_EQ(view->Zoom(), 0.8);

    w.FitPageWidth();
    // Under a fit, the box shows the fitted zoom rounded to whole per cent.
    EXPECT_EQ(zoom->currentText(), QStringLiteral("%1%").arg(qRound(view->Zoom() * 100)));

    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.SetZoomText(QStringLiteral("50")));
    zoom->setFocus();
    // From 50 %, the Down key picks the next zoom in the box's list, 75 %.
    QTest::keyClick(zoom, Qt::Key_Down); // the next of the zooms offered
    EXPECT_DOUBLE_EQ(view->Zoom(), 0.75);
    EXPECT_FALSE(w.SetZoomText(QStringLiteral("big")));
    // Spaces around the number and a per cent sign are accepted.
    EXPECT_TRUE(w.SetZoomText(QStringLiteral(" 150 % ")));
    EXPECT_DOUBLE_EQ(view->Zoom(), 1.5);
}

TEST(Preview, AnyZoomTypedInTheToolbarTakesEffectWithin25To400PerCentAndTheBoxShowsTheZoomInForce)
{
    Preview p({engine::ZoomMode::None, false});
    PreviewWindow& w = *p.window;
    SheetView* view = w.View();
    auto* zoom = w.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    ASSERT_NE(zoom, nullptr);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        const char* typed;
        // Out-of-range numbers are clamped to 25..400, so 5000 gives 400 and 0 or -50 gives 25.
        // Text that is not a whole number, or is empty, leaves the 128 % in force.
        int percent; // in force afterwards; each starts at 128
    } cases[] = {
        {"80", 80},   {"80%", 80}, {" 333 % ", 333}, {"150", 150}, {"75%", 75}, {"25", 25},  {"400%", 400},
        {"5000", 400}, {"10", 25}, {"0", 25},        {"-50", 25},  {"abc", 128}, {"12x", 128}, {"", 128},
    };
    // Clears the box with select-all and Backspace before typing, so no earlier text is left in
    // it.
    auto type = [&](const QString& text) {
        zoom->setFocus();
        zoom->lineEdit()->selectAll();
        QTest::keyClick(zoom->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(zoom->lineEdit(), text);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        view->SetZoom(1.28);
        type(QString::fromLatin1(c.typed));
        QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
        EXPECT_NEAR(view->Zoom(), c.percent / 100.0, 1e-9);
        EXPECT_EQ(zoom->currentText(), QStringLiteral("%1%").arg(c.percent));
        // After Return, focus goes back to the view in every case.
        EXPECT_TRUE(view->hasFocus()) << "the arrows and page keys move the sheets again";
        EXPECT_TRUE(w.isVisible());
    }
    // Typed and left without Enter: nothing changes.
    type(QStringLiteral("90"));
    // Moving focus away without Return must neither apply the typed zoom nor leave the typed text
    // showing.
    view->setFocus();
    EXPECT_NEAR(view->Zoom(), 1.28, 1e-9);
    EXPECT_EQ(zoom->currentText(), "128%");
}

TEST(Preview, ThePageAndZoomBoxesGoWhereTypedAndEscapePutsBackTheValuesInForceBeforeItClosesThePreview)
{
    Preview p({engine::ZoomMode::None, false});
    PreviewWindow& w = *p.window;
    SheetView* view = w.View();
    auto* pageBox = w.findChild<QSpinBox*>();
    auto* zoomBox = w.findChild<QComboBox*>(QStringLiteral("zoomBox"));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        QWidget* box;
        const char* typed;
        Qt::Key key;
        // Numbers past the last page go to the last page, even a number too long for an int; 0
        // goes to page 1. Escape in either box restores the page and zoom in force.
        int page;    // in view afterwards; each starts on page 2 at 128 %
        int percent; // in force afterwards
    } cases[] = {
        {pageBox, "99", Qt::Key_Return, 3, 128}, // past the last page: the last
        {pageBox, "123456789012345678901234567890", Qt::Key_Return, 3, 128},
        {pageBox, "0", Qt::Key_Return, 1, 128},
        {pageBox, "1", Qt::Key_Escape, 2, 128},
        {zoomBox, "2", Qt::Key_Escape, 2, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.box == pageBox ? " in the page box" : " in the zoom box"));
        view->SetZoom(1.28);
        w.GoToPage(2);
        c.box->setFocus();
        // The spin box's text lives in its child QLineEdit, while the combo box exposes its own.
        QLineEdit* edit = c.box == pageBox ? pageBox->findChild<QLineEdit*>() : zoomBox->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, c.key);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.CurrentPage(), c.page);
        EXPECT_EQ(pageBox->text(), QString::number(c.page));
        EXPECT_NEAR(view->Zoom(), c.percent / 100.0, 1e-9);
        EXPECT_EQ(zoomBox->currentText(), QStringLiteral("%1%").arg(c.percent));
        EXPECT_TRUE(view->hasFocus()) << "the arrows and page keys move the sheets again";
    }
    // With no box being edited, Escape closes the whole preview.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// A button matches by its text with '&' mnemonic markers removed, or by the text of its default
// action. When nothing matches, this adds a test failure and returns null.
QToolButton* ToolButton(QToolBar* bar, const QString& text)
{
    for (QToolButton* button : bar->findChildren<QToolButton*>())
        if (QString(button->text()).remove(QLatin1Char('&')) == text ||
            (button->defaultAction() && button->defaultAction()->text() == text))
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

TEST(Preview, EveryToolbarButtonShowsItsOwnPictureAndStaysReachableInAWindow1200PixelsWide)
{
    Preview p;
    p.window->resize(1200, 800);
    // The short wait lets the toolbar lay out again at the new width.
    QTest::qWait(20);
    auto* bar = p.window->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // The toolbar's overflow button stays hidden only while every action fits in the bar.
    const QToolButton* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->isVisible());
    for (QAction* action : bar->actions()) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(bar->widgetForAction(action)->isVisible()) << action->toolTip().toStdString();
        }
    }

    const struct {
        const char* button;
        const char* picture;
    } pictures[] = {{"Print", "print"},           {"PDF", "pdf"},         {"Export", "export"},   {"Page setup", "page-setup"},
                    {"Whole page", "whole-page"}, {"Page width", "page-width"}, {"Zoom in", "zoom-in"}, {"Zoom out", "zoom-out"},
                    {"Find", "find"}};
    for (const auto& c : pictures) {
        QToolButton* button = ToolButton(bar, QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        // Icons are compared as 16 px images, so two buttons sharing one picture would fail.
        EXPECT_EQ(button->icon().pixmap(16).toImage(), widgets::PreviewIcon(QString::fromLatin1(c.picture)).pixmap(16).toImage())
            << c.button;
    }
    // The menu's arrow has a part of the button of its own.
    EXPECT_EQ(ToolButton(bar, QStringLiteral("Export"))->popupMode(), QToolButton::MenuButtonPopup);
}

TEST(Preview, TheSmallDialogsAreWideEnoughForTheirTitles)
{
    engine::preview::PreviewDialogs dialogs = engine::preview::StandardPreviewDialogs();
    // Each entry opens one of the standard dialogs, whose exec blocks until the dialog closes.
    const std::function<void()> opens[] = {
        [&] { dialogs.chooseResolution(nullptr); },
        [&] { dialogs.choosePrinter(nullptr, {QStringLiteral("LX-300")}, QString()); },
    };
    for (const auto& open : opens) {
        QString title;
        int width = 0;
        // The zero timer fires inside the modal dialog's event loop; it records the title and
        // width, then rejects the dialog so open() returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            width = dialog->width();
            dialog->reject();
        });
        open();
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The frame puts an icon and a close button beside the title.
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100) << title.toStdString();
    }
}

void DoubleClickText(PreviewWindow& w, const std::string& text)
{
    // The text is looked up on the first sheet, and its box centre is mapped to viewport
    // coordinates on sheet 0 after going to page 1.
    const engine::PreparedText* item = FindText(w.Report().sheets[0], text);
    // Inside this void helper, a failed ASSERT returns only from the helper, so the calling test
    // goes on and fails on its own check.
    ASSERT_NE(item, nullptr);
    w.GoToPage(1);
    const QPoint at = w.View()->ViewportPoint(0, item->box.center());
    QTest::mouseDClick(w.View()->viewport(), Qt::LeftButton, {}, at);
}

TEST(Preview, ChangesATextForThisPrintoutWhereTheReportAllowsIt)
{
    Preview allowed({engine::ZoomMode::PageWidth, true});
    allowed.answers.editedText = QStringLiteral("Bank of Baroda");
    DoubleClickText(*allowed.window, "Bank 1");
    // The replacement text comes from editedText through the editText answer.
    EXPECT_NE(FindText(allowed.window->Report().sheets[0], "Bank of Baroda"), nullptr);

    Preview refused({engine::ZoomMode::None, false});
    refused.answers.editedText = QStringLiteral("Bank of Baroda");
    DoubleClickText(*refused.window, "Bank 1");
    // This window opens with false as its second option, so the double-click must leave the text
    // unchanged.
    EXPECT_EQ(FindText(refused.window->Report().sheets[0], "Bank of Baroda"), nullptr);
}

TEST(Preview, PageSetupPreparesTheReportAgainOrShowsWhyItCouldNot)
{
    Preview p;
    // Landscape A4 with 15 mm margins on every side gives shorter sheets, so the 60 payments need
    // more than three pages.
    const PageSetup landscape{{297, 210}, {15, 15, 15, 15}};
    ASSERT_TRUE(p.window->ApplyPageSetup(landscape));
    ASSERT_EQ(p.preparedFor.size(), 1u);
    EXPECT_EQ(p.window->Report().sheets[0].paper, QSizeF(297, 210));
    EXPECT_GT(p.window->PageCount(), 3);
    EXPECT_EQ(p.window->Outline()->count(), p.window->PageCount());

    p.failNext = true;
    const int pages = p.window->PageCount();
    // A failed preparation returns false, keeps the old pages, and shows one error whose text
    // begins with a fixed heading followed by the thrown message.
    EXPECT_FALSE(p.window->ApplyPageSetup(PageSetup{}));
    EXPECT_EQ(p.window->PageCount(), pages);
    ASSERT_EQ(p.answers.errors.size(), 1u);
    EXPECT_TRUE(p.answers.errors[0].startsWith(QStringLiteral("The following error(s) have occured:\nCould not convert")));
}

TEST(Preview, TheBusyCursorShowsWhileThePageSetupPreparesOrAJobIsSentAndTheOrdinaryOneOverAnError)
{
    const struct {
        const char* work;
        std::function<std::vector<bool>(Preview&)> busyWhileWorking;
    } works[] = {
        {"page setup",
         [](Preview& p) {
             p.window->ApplyPageSetup(PageSetup{{297, 210}, {15, 15, 15, 15}});
             return p.busyWhilePreparing;
         }},
        {"dot-matrix printing",
         [](Preview& p) {
             p.answers.printers = {QStringLiteral("LX-300")};
             p.answers.printer = QStringLiteral("LX-300");
             p.window->PrintOnDotMatrix();
             return p.answers.busyWhileSending;
         }},
    };
    for (const auto& c : works) {
        SCOPED_TRACE(c.work);
        // Each work gets a fresh window, so each records exactly one busy state, and the cursor
        // must be restored once it is done.
        Preview p;
        EXPECT_EQ(c.busyWhileWorking(p), std::vector<bool>{true});
        EXPECT_FALSE(Busy()) << "afterwards";
    }

    Preview p;
    p.failNext = true;
    // A failing page setup and an export to a missing folder each show one error, and both must
    // appear under the ordinary cursor.
    p.window->ApplyPageSetup(PageSetup{});
    p.answers.exportPath = QStringLiteral("/nonexistent/folder/x.pdf");
    p.window->ExportPdf();
    EXPECT_EQ(p.answers.busyOverErrors, (std::vector<bool>{false, false}));
}

TEST(Preview, PrintToFileProposesTheNameAndFolderOfThePdfExport)
{
    TempFolder returnFolder, exported;
    Preview p;
    // The export start gives a folder and a base name, with no extension.
    p.window->SetExportStart({QString::fromStdString(returnFolder.Path().string()), QStringLiteral("ITR2 AKXPN4821Q 2008-09")});
    std::vector<QString> proposed;
    // This answer only records the proposed file and cancels, so nothing is printed.
    p.answers.print = [&](QPrinter& printer) {
        proposed.push_back(printer.outputFileName());
        return false;
    };
    p.window->Print();
    p.answers.exportPath = QString::fromStdString((exported.Path() / "first client.pdf").string());
    p.window->ExportPdf();
    p.window->Print();
    const auto in = [](const TempFolder& folder) {
        return QString::fromStdString((folder.Path() / "ITR2 AKXPN4821Q 2008-09.pdf").string());
    };
    // The first print proposes the start folder; after an export, the export's folder is proposed,
    // but still with the base name from the export start rather than the exported file's name.
    EXPECT_EQ(proposed, (std::vector<QString>{in(returnFolder), in(exported)}));
}

TEST(Preview, PrintsTheChosenPagesAndExportsAPdf)
{
    TempFolder folder;
    Preview p;
    const QString printed = QString::fromStdString((folder.Path() / "printed.pdf").string());
    // This answer prints only page 3 to a PDF file, as if a user had chosen that range.
    p.answers.print = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(3, 3);
        return true;
    };
    p.window->Print();
    const std::string text = PdfText(printed.toStdString());
    EXPECT_NE(text.find("Pune"), std::string::npos);
    // Page 3 holds "Pune" but not the first payment, which is on page 1.
    EXPECT_EQ(text.find("Bank 1"), std::string::npos);

    p.answers.exportPath = QString::fromStdString((folder.Path() / "export.pdf").string());
    p.window->ExportPdf();
    const std::string exported = PdfText(p.answers.exportPath.toStdString());
    for (const char* expected : {"Bank 1", "Bank 60", "Pune"}) EXPECT_NE(exported.find(expected), std::string::npos);
    // desktopOpens defaults to true, so the exported file is opened exactly once.
    EXPECT_EQ(p.answers.opened, std::vector<QString>{p.answers.exportPath});

    p.answers.exportPath = QStringLiteral("/nonexistent/folder/x.pdf");
    p.window->ExportPdf();
    // The message names the path that could not be written.
    EXPECT_EQ(p.answers.errors, std::vector<QString>{QStringLiteral("Unable to write to /nonexistent/folder/x.pdf: No such folder")});
}

} // namespace
} // namespace pelmora::test

// The preview window driven as a user would: it opens in its report's zoom
// mode, moves between pages, finds texts, lets texts be changed where the
// report allows it, prepares the report again for another paper, prints and
// exports.

#include "engine/preview/SheetView.h"
#include "tests/preview/PreviewFixture.h"

#include <gtest/gtest.h>

#include <QListWidget>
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
    const double sheetWidth = 210 * view->logicalDpiX() / 25.4 * view->Zoom();
    EXPECT_NEAR(sheetWidth, view->viewport()->width() - 32, 2);
    width.window->ZoomIn();
    EXPECT_EQ(view->CurrentFit(), SheetView::Fit::None);
    width.window->FitWholePage();
    EXPECT_LE(297 * view->logicalDpiX() / 25.4 * view->Zoom(), view->viewport()->height());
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
    EXPECT_EQ(w.Outline()->currentRow(), 2);
    EXPECT_EQ(w.findChild<QSpinBox*>()->value(), 3);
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

TEST(Preview, FindsTextsHighlightsThemAndMovesToTheirPage)
{
    Preview p;
    PreviewWindow& w = *p.window;
    ASSERT_TRUE(w.Find(QStringLiteral("bank 60")));
    ASSERT_TRUE(w.CurrentMatch());
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    EXPECT_EQ(w.CurrentPage(), 2);
    ASSERT_TRUE(w.Find(QStringLiteral("Pune")));
    EXPECT_EQ(w.CurrentPage(), 3);
    // A new search starts at the page in view; next and previous go round
    // the matches (the footers of sheets 1 and 2).
    ASSERT_TRUE(w.Find(QStringLiteral("of 3")));
    EXPECT_EQ(w.CurrentMatch()->sheet, 0u);
    w.Find(QStringLiteral("of 3"), true);
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    w.Find(QStringLiteral("of 3"), true);
    EXPECT_EQ(w.CurrentMatch()->sheet, 0u);
    w.Find(QStringLiteral("of 3"), false);
    EXPECT_EQ(w.CurrentMatch()->sheet, 1u);
    EXPECT_EQ(w.CurrentPage(), 2);
    EXPECT_FALSE(w.Find(QStringLiteral("no such text")));
    EXPECT_FALSE(w.CurrentMatch());
}

void DoubleClickText(PreviewWindow& w, const std::string& text)
{
    const engine::PreparedText* item = FindText(w.Report().sheets[0], text);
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
    EXPECT_NE(FindText(allowed.window->Report().sheets[0], "Bank of Baroda"), nullptr);

    Preview refused({engine::ZoomMode::None, false});
    refused.answers.editedText = QStringLiteral("Bank of Baroda");
    DoubleClickText(*refused.window, "Bank 1");
    EXPECT_EQ(FindText(refused.window->Report().sheets[0], "Bank of Baroda"), nullptr);
}

TEST(Preview, PageSetupPreparesTheReportAgainOrShowsWhyItCouldNot)
{
    Preview p;
    const PageSetup landscape{{297, 210}, {15, 15, 15, 15}};
    ASSERT_TRUE(p.window->ApplyPageSetup(landscape));
    ASSERT_EQ(p.preparedFor.size(), 1u);
    EXPECT_EQ(p.window->Report().sheets[0].paper, QSizeF(297, 210));
    EXPECT_GT(p.window->PageCount(), 3);
    EXPECT_EQ(p.window->Outline()->count(), p.window->PageCount());

    p.failNext = true;
    const int pages = p.window->PageCount();
    EXPECT_FALSE(p.window->ApplyPageSetup(PageSetup{}));
    EXPECT_EQ(p.window->PageCount(), pages);
    ASSERT_EQ(p.answers.errors.size(), 1u);
    EXPECT_TRUE(p.answers.errors[0].startsWith(QStringLiteral("The following error(s) have occured:\nCould not convert")));
}

TEST(Preview, PrintsTheChosenPagesAndExportsAPdf)
{
    TempFolder folder;
    Preview p;
    const QString printed = QString::fromStdString((folder.Path() / "printed.pdf").string());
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
    EXPECT_EQ(text.find("Bank 1"), std::string::npos);

    p.answers.exportPath = QString::fromStdString((folder.Path() / "export.pdf").string());
    p.window->ExportPdf();
    const std::string exported = PdfText(p.answers.exportPath.toStdString());
    for (const char* expected : {"Bank 1", "Bank 60", "Pune"}) EXPECT_NE(exported.find(expected), std::string::npos);
    EXPECT_EQ(p.answers.opened, std::vector<QString>{p.answers.exportPath});

    p.answers.exportPath = QStringLiteral("/nonexistent/folder/x.pdf");
    p.window->ExportPdf();
    EXPECT_EQ(p.answers.errors, std::vector<QString>{QStringLiteral("Unable to write to /nonexistent/folder/x.pdf: No such folder")});
}

} // namespace
} // namespace pelmora::test

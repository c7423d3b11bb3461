// HTML and OpenDocument text read back by Python's html.parser and zipfile
// and xml modules: a page per sheet, every text at the place of its box on
// its page, pictures beside the page or in the package.

#include "engine/TextBox.h"
#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

std::string Mm(double mm) { return QString::number(mm, 'f', 2).toStdString() + "mm"; }

QJsonObject Read(const std::string& reader, const QString& file)
{
    const std::string json = RunReader(reader, file.toStdString());
    const QJsonObject read = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_FALSE(read.isEmpty()) << json;
    return read;
}

// Every text of a sheet has a block whose style places it at its box.
void ExpectTextsAtTheirPlaces(const engine::Sheet& sheet, const QJsonArray& blocks,
                              const std::function<bool(const QJsonObject& block, const engine::PreparedText&)>& placed)
{
    for (const engine::PreparedItem& item : sheet.items) {
        const auto* t = std::get_if<engine::PreparedText>(&item);
        if (!t || t->text.isEmpty()) continue;
        const bool found = std::any_of(blocks.begin(), blocks.end(), [&](const QJsonValue& block) {
            return block.toObject()[QStringLiteral("text")].toString() == t->text && placed(block.toObject(), *t);
        });
        EXPECT_TRUE(found) << t->text.toStdString() << " is not at " << Mm(t->box.left()) << ", " << Mm(t->box.top());
    }
}

TEST(HtmlExport, APositionedPagePerSheetWithThePicturesBesideIt)
{
    for (const ReportUnderTest& r : ReportsUnderTest()) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        const QString path = PathIn(folder, "report.html");
        const QStringList files = ExportReport(r.report, Format::Html, path);
        EXPECT_EQ(files.front(), path);
        const QJsonArray pages = Read("html_pages.py", path)[QStringLiteral("pages")].toArray();
        ASSERT_EQ(std::size_t(pages.size()), r.report.sheets.size());
        std::size_t pictures = 0;
        for (std::size_t i = 0; i < r.report.sheets.size(); ++i) {
            const engine::Sheet& sheet = r.report.sheets[i];
            const QJsonObject page = pages[int(i)].toObject();
            EXPECT_EQ(page[QStringLiteral("style")].toString().toStdString(), "width:210.00mm;height:297.00mm");
            ExpectTextsAtTheirPlaces(sheet, page[QStringLiteral("blocks")].toArray(),
                                     [](const QJsonObject& block, const engine::PreparedText& t) {
                                         return block[QStringLiteral("style")].toString().toStdString().starts_with(
                                             "left:" + Mm(t.box.left()) + ";top:" + Mm(t.box.top()) + ";");
                                     });
            for (const engine::PreparedItem& item : sheet.items)
                if (const auto* p = std::get_if<engine::PreparedPicture>(&item)) {
                    ++pictures;
                    const QJsonArray shown = page[QStringLiteral("pictures")].toArray();
                    ASSERT_EQ(shown.size(), 1);
                    const QImage picture(PathIn(folder, shown[0].toObject()[QStringLiteral("src")].toString().toStdString()));
                    EXPECT_EQ(picture.size(), p->image.size());
                }
        }
        EXPECT_EQ(std::size_t(files.size()), 1 + pictures);
        EXPECT_EQ(FilesIn(folder).size(), std::size_t(files.size()));
    }
}

TEST(OdtExport, APagePerSheetWithEveryTextInAFrameAtItsPlace)
{
    for (const ReportUnderTest& r : ReportsUnderTest()) {
        SCOPED_TRACE(r.name);
        TempFolder folder;
        const QString path = PathIn(folder, "report.odt");
        ExportReport(r.report, Format::Odt, path);
        const QJsonObject read = Read("odt_frames.py", path);
        EXPECT_EQ(read[QStringLiteral("problems")].toArray(), QJsonArray()) << RunReader("odt_frames.py", path.toStdString());
        EXPECT_EQ(std::size_t(read[QStringLiteral("pages")].toInt()), r.report.sheets.size());
        const QJsonArray frames = read[QStringLiteral("frames")].toArray();
        for (std::size_t i = 0; i < r.report.sheets.size(); ++i) {
            QJsonArray onPage;
            for (const QJsonValue& f : frames)
                if (f.toObject()[QStringLiteral("page")].toInt() == int(i + 1)) onPage.append(f);
            // A frame pads its text by the plain gap; a framed side's wider
            // margin moves the frame inwards.
            ExpectTextsAtTheirPlaces(r.report.sheets[i], onPage, [](const QJsonObject& frame, const engine::PreparedText& t) {
                const QRectF inside = engine::InsideFramedSidesMm(t.box, t.look->frame);
                return frame[QStringLiteral("x")].toString().toStdString() == Mm(inside.left())
                       && frame[QStringLiteral("y")].toString().toStdString() == Mm(inside.top());
            });
        }
        const bool hasPicture = std::any_of(r.report.sheets[0].items.begin(), r.report.sheets[0].items.end(),
                                            [](const auto& item) { return std::holds_alternative<engine::PreparedPicture>(item); });
        EXPECT_EQ(read[QStringLiteral("pictures")].toArray().size(), hasPicture ? 1 : 0);
    }
}

} // namespace
} // namespace pelmora::test

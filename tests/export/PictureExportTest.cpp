// The picture exports read back by Qt's decoders: one picture per sheet (a
// TIFF of one page per sheet) at the chosen resolution, showing what the
// preview's painter draws.

#include "engine/ReportFiles.h"
#include "engine/Units.h"
#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QImageReader>

namespace pelmora::test {
namespace {

using engine::exports::ExportOptions;
using engine::exports::ExportReport;
using engine::exports::Format;

struct PictureCase {
    Format format;
    const char* suffix;
    bool multiPage;        // one file with a page per sheet
    bool keepsResolution;  // the file records its dots per inch
    double meanDifference; // grey levels from the painter's own picture
};

const PictureCase Pictures[] = {
    {Format::Bmp, "bmp", false, true, 0.01},
    {Format::Jpeg, "jpg", false, true, 2.5},
    {Format::Tiff, "tif", true, true, 0.01},
    {Format::Gif, "gif", false, false, 1.5},
};

// Every picture in the files, in order.
std::vector<QImage> Decoded(const QStringList& files)
{
    std::vector<QImage> pictures;
    for (const QString& file : files) {
        QImageReader reader(file);
        const int count = std::max(1, reader.imageCount());
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                EXPECT_TRUE(reader.jumpToNextImage());
            }
            pictures.push_back(reader.read());
        }
    }
    return pictures;
}

TEST(PictureExport, OnePicturePerSheetAsThePainterDrawsIt)
{
    for (const PictureCase& c : Pictures)
        for (const ReportUnderTest& r : ReportsUnderTest()) {
            SCOPED_TRACE(std::string(c.suffix) + ", " + r.name);
            TempFolder folder;
            const QString path = PathIn(folder, std::string("report.") + c.suffix);
            const QStringList files = ExportReport(r.report, c.format, path);
            const std::size_t sheets = r.report.sheets.size();
            if (c.multiPage || sheets == 1) {
                EXPECT_EQ(files, QStringList{path});
            } else {
                ASSERT_EQ(std::size_t(files.size()), sheets);
                EXPECT_EQ(files[1], PathIn(folder, std::string("report-2.") + c.suffix));
            }
            EXPECT_EQ(FilesIn(folder).size(), std::size_t(files.size())); // nothing else left behind
            const std::vector<QImage> pictures = Decoded(files);
            ASSERT_EQ(pictures.size(), sheets);
            for (std::size_t i = 0; i < sheets; ++i) {
                EXPECT_EQ(pictures[i].size(), QSize(794, 1123)); // A4 at 96 dots per inch
                EXPECT_LT(MeanDifference(pictures[i], engine::SheetImage(r.report.sheets[i], 96)), c.meanDifference);
            }
        }
}

TEST(PictureExport, PicturesTakeTheChosenResolution)
{
    const engine::PreparedReport& report = TwoSheetReport();
    for (const PictureCase& c : Pictures)
        for (int dpi : {150, 300}) {
            SCOPED_TRACE(std::string(c.suffix) + " at " + std::to_string(dpi));
            TempFolder folder;
            const QStringList files = ExportReport(report, c.format, PathIn(folder, std::string("r.") + c.suffix),
                                                   ExportOptions{dpi});
            QImageReader reader(files.front());
            const QImage picture = reader.read();
            EXPECT_EQ(picture.size(), QSize(qRound(210 / engine::MmPerInch * dpi), qRound(297 / engine::MmPerInch * dpi)));
            if (c.keepsResolution) {
                EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, dpi, 1);
            }
        }
}

} // namespace
} // namespace pelmora::test

// A text is set once, when the report is prepared, and every device draws
// the same lines: the picture of a sheet (as the preview and the picture
// exports draw it) and the page of its PDF (as a PDF viewer draws it) show
// each text's ink in the same places, and the PDF reads in whole sentences.

#include "engine/ReportFiles.h"
#include "engine/Units.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "tests/engine/LongestTexts.h"
#include "tests/support/reports/PrintedReturns.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <regex>

namespace pelmora::test {
namespace {

constexpr int DotsPerInch = 100;
// Ink of one drawing counts as found in the other within this many dots: the
// two rasterisers shade a glyph's edges a little differently.
constexpr int ReachDots = 2;
// The share of a text's ink that the other drawing may lack: far less than
// a line drawn elsewhere, or a word on another line.
constexpr double StrayShare = 0.08;

// Runs of ink this long across or down are rules, which the two
// rasterisers draw a dot wider or narrower; glyphs have none.
constexpr int RuleDots = 12;
// Dark dots are a glyph's body; the lighter dots at its edges, which the two
// rasterisers shade differently, count only as the other drawing's ink.
constexpr int Dark = 96;
constexpr int Light = 192;

// Where a picture has the ink of glyphs (rules left out), summed so that
// any rectangle's ink is counted at once: its dark dots, and all its dots.
class Ink {
public:
    explicit Ink(const QImage& picture)
        : width_(picture.width()), height_(picture.height()), grey_(picture.convertToFormat(QImage::Format_Grayscale8)),
          dark_(Sums(Dark)), any_(Sums(Light))
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool DarkAt(int x, int y) const { return Count(dark_, x, y, x + 1, y + 1) > 0; }
    // Whether any ink lies within reach of a dot.
    bool Near(int x, int y, int reach) const { return Count(any_, x - reach, y - reach, x + reach + 1, y + reach + 1) > 0; }

private:
    std::vector<int> Sums(int below) const
    {
        std::vector<char> ink(std::size_t(width_) * std::size_t(height_), 0);
        auto at = [&](int x, int y) -> char& { return ink[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; };
        auto inked = [&](int x, int y) { return grey_.constScanLine(y)[x] < Light; };
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) at(x, y) = grey_.constScanLine(y)[x] < below;
        // Clears the runs of a line of dots (across or down) that are rules.
        auto clearRules = [&](int count, auto dot) {
            for (int from = 0; from < count;) {
                int to = from;
                while (to < count && inked(dot(to).x(), dot(to).y())) ++to;
                if (to - from >= RuleDots)
                    for (int i = from; i < to; ++i) at(dot(i).x(), dot(i).y()) = 0;
                from = to + 1;
            }
        };
        for (int y = 0; y < height_; ++y) clearRules(width_, [y](int x) { return QPoint(x, y); });
        for (int x = 0; x < width_; ++x) clearRules(height_, [x](int y) { return QPoint(x, y); });
        std::vector<int> sums(std::size_t(width_ + 1) * std::size_t(height_ + 1), 0);
        auto sum = [&](int x, int y) -> int& { return sums[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; };
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + at(x, y);
        return sums;
    }

    int Count(const std::vector<int>& sums, int left, int top, int right, int bottom) const
    {
        left = std::clamp(left, 0, width_), right = std::clamp(right, 0, width_);
        top = std::clamp(top, 0, height_), bottom = std::clamp(bottom, 0, height_);
        if (left >= right || top >= bottom) return 0;
        auto sum = [&](int x, int y) { return sums[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; };
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top);
    }

    int width_, height_;
    QImage grey_;
    std::vector<int> dark_, any_;
};

// The share of the dark ink of one drawing inside a box (dots) that the
// other drawing has no ink near.
double StrayInk(const Ink& one, const Ink& other, const QRect& box)
{
    int ink = 0, stray = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), one.Height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), one.Width() - 1); ++x) {
            if (!one.DarkAt(x, y)) continue;
            ++ink;
            if (!other.Near(x, y, ReachDots)) ++stray;
        }
    return ink == 0 ? 0 : double(stray) / ink;
}

// "sheet n: text" for each text whose ink the PDF's page and the sheet's
// picture do not share.
std::vector<std::string> TextsDrawnElsewhere(const engine::PreparedReport& report, const std::string& pdf,
                                             const TempFolder& folder)
{
    const std::string pages = (folder.Path() / "page").string();
    CommandOutput("pdftoppm -r " + std::to_string(DotsPerInch) + " -gray '" + pdf + "' '" + pages + "'");
    const QStringList files = QDir(QString::fromStdString(folder.Path().string()))
                                  .entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    std::vector<std::string> elsewhere;
    if (files.size() != int(report.sheets.size())) return {"pdftoppm drew " + std::to_string(files.size()) + " pages"};
    const double dotsPerMm = DotsPerInch / engine::MmPerInch;
    for (std::size_t s = 0; s < report.sheets.size(); ++s) {
        const Ink drawn(engine::SheetImage(report.sheets[s], DotsPerInch));
        const Ink viewed(QImage(QString::fromStdString(folder.Path().string()) + QLatin1Char('/') + files[int(s)]));
        for (const engine::PreparedItem& item : report.sheets[s].items) {
            const auto* t = std::get_if<engine::PreparedText>(&item);
            if (!t || t->setting.lines.empty()) continue;
            const QRectF box = t->box.adjusted(0.3, 0.3, -0.3, -0.3); // clear of the frame's rules
            const QRect dots(QPoint(int(box.left() * dotsPerMm), int(box.top() * dotsPerMm)),
                             QPoint(int(box.right() * dotsPerMm), int(box.bottom() * dotsPerMm)));
            if (StrayInk(drawn, viewed, dots) > StrayShare || StrayInk(viewed, drawn, dots) > StrayShare)
                elsewhere.push_back("sheet " + std::to_string(s + 1) + ": " + t->text.toStdString());
        }
    }
    return elsewhere;
}

struct DeviceCase {
    const char* sample;
    bool longest; // every free text as long as the schemas allow
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.sample << (c.longest ? " with the longest texts" : ""); }

// Returns whose texts wrap and fill their boxes: the verification of 2008,
// the employers' and deductors' addresses, the captions of the tax tables,
// the labels of Part-B-TI, and values set smaller to fit.
constexpr DeviceCase DeviceCases[] = {
    {"ITR2-2008.xml", false},        {"ITR3-2010.xml", false}, {"ITR4-2008.xml", false},
    {"ITR4-2010.xml", false},        {"ITR5-2009-schema.xml", true},
};

class SheetsOnEveryDevice : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(SheetsOnEveryDevice, BreakEveryTextAtTheSamePlaces)
{
    const DeviceCase& c = GetParam();
    const std::string text = ReadText(SamplePath(c.sample));
    const PrintedReturn printed = PrintReturnText(c.longest ? WithLongestTexts(text) : text);
    TempFolder folder;
    const std::string pdf = (folder.Path() / "form.pdf").string();
    ASSERT_TRUE(WritePdf(printed.report, QString::fromStdString(pdf)));
    EXPECT_EQ(TextsDrawnElsewhere(printed.report, pdf, folder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Printed, SheetsOnEveryDevice, ::testing::ValuesIn(DeviceCases),
                         [](const ::testing::TestParamInfo<DeviceCase>& info) {
                             std::string name = std::string(info.param.sample).substr(0, 4) + "_"
                                                + std::string(info.param.sample).substr(5, 4);
                             return info.param.longest ? "Longest_" + name : name;
                         });

// The text of a PDF's page as a reader reads it: the glyphs that stand
// beside each other make one line, read from the left, and the lines are
// read from the top. Two lines drawn over each other read as one jumble.
std::string AsRead(std::vector<PdfGlyph> glyphs)
{
    std::sort(glyphs.begin(), glyphs.end(), [](const PdfGlyph& a, const PdfGlyph& b) { return a.box.top() < b.box.top(); });
    std::vector<std::vector<PdfGlyph>> lines;
    double foot = -1;
    for (const PdfGlyph& g : glyphs) {
        if (lines.empty() || g.box.center().y() > foot) {
            lines.emplace_back();
            foot = g.box.bottom();
        }
        lines.back().push_back(g);
    }
    std::string text;
    for (std::vector<PdfGlyph>& line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const PdfGlyph& a, const PdfGlyph& b) { return a.box.left() < b.box.left(); });
        // Texts of their own stand apart.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0 && line[i].box.left() - line[i - 1].box.right() > line[i].box.height() / 4) text += " ";
            text += line[i].text.toStdString();
        }
        text += " ";
    }
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

TEST(SheetsOnEveryDevice, TheVerificationOf2008ReadsAsOneSentenceInThePdf)
{
    const PrintedReturn printed = PrintSampleReturn("ITR2-2008.xml");
    TempFolder folder;
    const std::string pdf = (folder.Path() / "form.pdf").string();
    ASSERT_TRUE(WritePdf(printed.report, QString::fromStdString(pdf)));
    const std::size_t sheet = SheetOf(printed.report, "V E R I F I C A T I O N");
    const std::vector<std::vector<PdfGlyph>> pages = PdfGlyphs(pdf);
    ASSERT_LT(sheet, pages.size());
    EXPECT_NE(AsRead(pages[sheet]).find(" in respect of income chargeable to Income-tax for the previous year relevant "
                                        "to the Assessment Year 2008-2009 "),
              std::string::npos)
        << AsRead(pages[sheet]);
}

} // namespace
} // namespace pelmora::test

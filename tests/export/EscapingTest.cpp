// Names that hold the characters of the formats' own markup (< & " in HTML
// and XML, { } \ in RTF, " in CSV) and those of Qt's placeholders (%1),
// through every export that writes text, read back by a reader of the
// format: each is there as printed. The same characters in the name chosen
// for the export stand in the names of the files written beside it.

#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace pelmora::test {
namespace {

using engine::exports::ExportReport;
using engine::exports::Format;

const std::vector<std::string> Names = {
    "a < b", "Tata & Sons", "{Pune}", "C:\\Tax\\2009", "100 % of %1 and %2", "\"Sharma\" Traders", "<&{}\\%\">",
};

// The name chosen for the exports: the same characters, and "%1" before
// the number that a file beside it adds.
const std::string ChosenName = "Names <&{} \\ \"q\" %1";

// The escaping test layout: its labels, Name1 to Name7 and the banks of the
// tax payments hold Names; a picture on each of its two sheets.
const engine::PreparedReport& NamesReport()
{
    static const engine::PreparedReport report = [] {
        std::string ini = "[PART-A-GEN]\r\n";
        for (std::size_t i = 0; i < Names.size(); ++i) ini += "Name" + std::to_string(i + 1) + "=" + Names[i] + "\r\n";
        for (std::size_t i = 0; i < Names.size(); ++i)
            ini += "[SCHEDULE-IT-" + std::to_string(i + 1) + "]\r\nSrNo=" + std::to_string(i + 1) + "\r\nBank=" + Names[i]
                   + "\r\nAmount=" + std::to_string(100 * (i + 1)) + "\r\n";
        engine::PreparedReport prepared = PrepareTestLayout("escaping.xml", "ITR1.xml", ini);
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        for (engine::Sheet& sheet : prepared.sheets) sheet.items.push_back(engine::PreparedPicture{{150, 250, 20, 20}, picture});
        return prepared;
    }();
    return report;
}

// Every string a reader printed, one per line.
void CollectStrings(const QJsonValue& value, std::string& out)
{
    if (value.isString()) out += value.toString().toStdString() + "\n";
    else if (value.isArray())
        for (const QJsonValue& v : value.toArray()) CollectStrings(v, out);
    else if (value.isObject())
        for (const QJsonValue& v : value.toObject()) CollectStrings(v, out);
}

TEST(Escaping, EveryTextExportWritesTheCharactersOfItsMarkupAsPrinted)
{
    ASSERT_EQ(NamesReport().sheets.size(), 2u);
    const struct {
        Format format;
        const char* suffix;
        const char* reader; // nullptr: plain text
    } formats[] = {
        {Format::Html, "html", "html_pages.py"},   {Format::Rtf, "rtf", "rtf_text.py"},
        {Format::Odt, "odt", "odt_frames.py"},     {Format::Ods, "ods", "ods_cells.py"},
        {Format::Xlsx, "xlsx", "xlsx_cells.py"},   {Format::ExcelXml, "xml", "excelxml_cells.py"},
        {Format::Csv, "csv", "csv_cells.py"},      {Format::Text, "txt", nullptr},
        {Format::MatrixText, "prn", nullptr},
    };
    std::vector<std::string> expected = Names;
    expected.push_back("Label: a < b & c {d} \\e %1 \"f\"");
    expected.push_back("Bank <&{}\\%\"");
    for (const auto& f : formats) {
        SCOPED_TRACE(f.suffix);
        TempFolder folder;
        const QString path = PathIn(folder, ChosenName + "." + f.suffix);
        ExportReport(NamesReport(), f.format, path);
        std::string found;
        if (f.reader) {
            const QJsonObject read =
                QJsonDocument::fromJson(QByteArray::fromStdString(RunReader(f.reader, path.toStdString()))).object();
            ASSERT_FALSE(read.isEmpty()) << "the reader cannot read the file";
            EXPECT_EQ(read[QStringLiteral("problems")].toArray().size(), 0);
            CollectStrings(read, found);
        } else {
            found = ReadText(path.toStdString());
        }
        EXPECT_EQ(Missing(expected, found), std::vector<std::string>{});
    }
}

TEST(Escaping, FilesBesideTheChosenOneKeepItsNameWhateverItHolds)
{
    const struct {
        Format format;
        const char* suffix;
        std::vector<std::string> files; // besides the chosen file
    } cases[] = {
        {Format::Bmp, "bmp", {ChosenName + "-1.bmp", ChosenName + "-2.bmp"}},
        {Format::Jpeg, "jpg", {ChosenName + "-1.jpg", ChosenName + "-2.jpg"}},
        {Format::Gif, "gif", {ChosenName + "-1.gif", ChosenName + "-2.gif"}},
        {Format::Html, "html", {ChosenName + ".html", ChosenName + "-picture-1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        TempFolder folder;
        const QString path = PathIn(folder, ChosenName + "." + c.suffix);
        ExportReport(NamesReport(), c.format, path);
        std::vector<std::string> files = c.files;
        std::sort(files.begin(), files.end());
        EXPECT_EQ(FilesIn(folder), files);
        if (c.format != Format::Html) continue;
        // The page finds its picture under that name.
        const QJsonObject read =
            QJsonDocument::fromJson(QByteArray::fromStdString(RunReader("html_pages.py", path.toStdString()))).object();
        for (const QJsonValue page : read[QStringLiteral("pages")].toArray()) {
            const QJsonArray pictures = page[QStringLiteral("pictures")].toArray();
            ASSERT_EQ(pictures.size(), 1);
            const QString source = pictures[0][QStringLiteral("src")].toString();
            EXPECT_EQ(QUrl::fromPercentEncoding(source.toUtf8()).toStdString(), ChosenName + "-picture-1.png");
        }
    }
}

} // namespace
} // namespace pelmora::test

// Reading layout files: what the format refuses, and what its shorthands
// expand into.

#include "engine/LayoutReader.h"
#include "tests/engine/LayoutRefusal.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <QDir>
#include <QFile>

namespace pelmora::test {
namespace {

using namespace engine;

// The general part's data set holds the totals of the lists.
const LayoutDefaults Defaults{{}, "dsPartA_Gen", {}};

Report Parse(const std::string& xml, const LayoutDefaults& defaults = Defaults)
{
    return ParseLayout(xml, QStringLiteral(PELMORA_TEST_LAYOUTS_DIR), "test.xml", defaults);
}

std::string OnePage(const std::string& bands) { return "<report>\n<page>\n" + bands + "\n</page>\n</report>"; }

// One expected refusal. The text in what names the case in a failure. The message is handed on to
// ExpectLayoutRefused as written, and many messages give only part of the full text, such as
// "needs \"rows\"".
struct Refused {
    const char* what;
    std::string xml;
    std::string message;
};

// Runs all cases in one test, so a failing case is named only by its trace and does not stop the
// cases after it.
void ExpectRefused(const std::vector<Refused>& cases)
{
    for (const Refused& c : cases) {
        // Without this trace, a failure would show only the expected message, not which case
        // failed.
        SCOPED_TRACE(c.what);
        ExpectLayoutRefused([&] { Parse(c.xml); }, c.message);
    }
}

TEST(LayoutReader, RefusesWhatTheFormatDoesNotKnow)
{
    // Several cases pin down how a refusal reads. The 3000000-character colour is quoted by its
    // first 200 characters plus its length. "+two" is quoted without its sign, since a band height
    // may be written "+N". The malformed file is checked only up to "test.xml: ", with no line
    // number.
    const std::vector<Refused> cases = {
        {"unknown element", OnePage("<data rows=\"1\"><texte x=\"0\"/></data>"), "test.xml, line 3: unknown element <texte>"},
        {"unknown attribute", OnePage("<data rows=\"1\"><text x=\"0\" y=\"0\" w=\"9\" h=\"5\" colour=\"red\">A</text></data>"),
         "line 3: <text> has no attribute \"colour\" (it takes name, x, y, w, h, align, valign, frame, frameWidth, "
         "wrap, grow, rotate, href, schedule, font, size, bold, italic, underline, color)"},
        {"not a number", OnePage("<data rows=\"1\"><text x=\"ten\" y=\"0\" w=\"9\" h=\"5\">A</text></data>"),
         "\"x\" must be a number, not \"ten\""},
        {"missing position", OnePage("<data rows=\"1\"><rect x=\"0\" y=\"0\" w=\"9\"/></data>"), "<rect> needs the attribute \"h\""},
        {"list without rows", OnePage("<data dataSet=\"dsPartB\"/>"), "needs \"rows\""},
        {"field without data set", OnePage("<data rows=\"1\"><field x=\"0\" y=\"0\" w=\"9\" h=\"5\" key=\"ti_1\"/></data>"),
         "the field \"ti_1\" needs a data set"},
        {"missing picture", OnePage("<data rows=\"1\"><picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"none.png\"/></data>"),
         "the picture \"none.png\" is not in the layouts folder"},
        {"picture by an absolute path", OnePage("<data rows=\"1\"><picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"/etc/passwd\"/></data>"),
         "test.xml, line 3: the picture \"/etc/passwd\" lies outside the layouts folder"},
        // The folder's own picture by way of the folder above: that way may lead anywhere.
        {"picture by way of the folder above",
         OnePage("<data rows=\"1\"><picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"" + ThroughTheFolderAbove("emblem.png") + "\"/></data>"),
         "test.xml, line 3: the picture \"" + ThroughTheFolderAbove("emblem.png") + "\" lies outside the layouts folder"},
        {"unknown colour", OnePage("<data rows=\"1\" color=\"bluish\"/>"), "unknown colour \"bluish\""},
        // A long value is quoted by its first 200 characters and its length.
        {"long colour", OnePage("<data rows=\"1\" color=\"" + std::string(3000000, 'b') + "\"/>"),
         "line 3: unknown colour \"" + std::string(200, 'b') + "... (3000000 characters)\""},
        {"text outside a text", OnePage("<data rows=\"1\">loose</data>"), "text belongs inside a <text> element"},
        {"element inside a text", OnePage("<data rows=\"1\"><text x=\"0\" y=\"0\" w=\"9\" h=\"5\"><b/></text></data>"),
         "<text> holds text only"},
        {"band where objects stand", OnePage("<data rows=\"1\"><data rows=\"1\"/></data>"), "unknown element <data>"},
        {"captions below the header", OnePage("<data dataSet=\"dsSchedule_IT\" rows=\"0\"><header height=\"9\" repeatFrom=\"9\"/></data>"),
         "\"repeatFrom\" lies within the header's height"},
        {"grid below nothing", OnePage("<data rows=\"1\"><grid rows=\"1\" cols=\"a\" key=\"k\" dataSet=\"dsPartB\"/></data>"),
         "<grid> without \"y\" stands below the object before it, and there is none"},
        {"height of a sign and no number", OnePage("<data rows=\"1\" height=\"+two\"/>"), "\"height\" must be a number, not \"two\""},
        {"page that continues and skips", "<report><page continue=\"true\" skipEmpty=\"true\"/></report>",
         "a page that continues the one before has no sheet to skip"},
        {"no page", "<report/>", "a report has at least one <page>"},
        {"other root", "<layout/>", "a layout starts with <report>"},
        {"not well-formed", "<report><page></report>", "test.xml: "},
    };
    ExpectRefused(cases);
}

TEST(LayoutReader, RefusesSizesThatNoPageCouldHoldWithTheFileAndLine)
{
    // Wraps one text, given its attributes, in a band 10 high. Only the text's own sizes can then
    // be out of range.
    const auto text = [](const std::string& attributes) {
        return OnePage("<data rows=\"1\" height=\"10\"><text " + attributes + ">A</text></data>");
    };
    const std::vector<Refused> cases = {
        {"height not a number", OnePage("<data rows=\"1\" height=\"nan\"/>"),
         "test.xml, line 3: \"height\" must lie between 0 and 1000, not \"nan\""},
        {"infinite height", OnePage("<title height=\"inf\"/>"), "line 3: \"height\" must lie between 0 and 1000, not \"inf\""},
        {"negative height", OnePage("<data rows=\"1\" height=\"-5\"/>"), "line 3: \"height\" must lie between 0 and 1000"},
        {"huge width", text("x=\"0\" y=\"0\" w=\"1e308\" h=\"5\""), "line 3: \"w\" must lie between 0 and 1000, not \"1e308\""},
        {"beyond a double", text("x=\"0\" y=\"0\" w=\"1e999\" h=\"5\""), "line 3: \"w\" must be a number, not \"1e999\""},
        {"negative position", text("x=\"-3\" y=\"0\" w=\"9\" h=\"5\""), "line 3: \"x\" must lie between 0 and 1000"},
        {"item rows", OnePage("<data rows=\"1\"><items y=\"0\"><item label=\"A\" key=\"k\" dataSet=\"d\" rows=\"nan\"/>"
                              "</items></data>"),
         "line 3: \"rows\" must lie between 0 and 1000, not \"nan\""},
        {"grid cells", OnePage("<data rows=\"1\"><grid y=\"0\" cellWidth=\"-25\" cols=\"a\" heads=\"i\"/></data>"),
         "line 3: \"cellWidth\" must lie between 0 and 1000"},
        {"band printed too often", OnePage("<data rows=\"2000000000\"/>"), "line 3: \"rows\" must lie between 0 and 1000"},
        {"caption size", OnePage("<table dataSet=\"ds\" captionSize=\"-11\"><column key=\"k\">K</column></table>"),
         "line 3: \"captionSize\" must lie between 0 and 1000"},
        {"font size", OnePage("<data rows=\"1\" size=\"100000\"/>"), "line 3: \"size\" must lie between 0 and 1000"},
        {"decimal comma", "<report>\n<page margins=\"10 7,94 10 5,29\"/></report>",
         "test.xml, line 2: \"margins\" must be numbers, not \"7,94\""},
        {"margin not a number", "<report>\n<page margins=\"nan\"/></report>", "line 2: \"margins\" must lie between 0 and 1000"},
        {"margins without room", "<report>\n<page margins=\"10\" left=\"150\" right=\"60\"/></report>",
         "line 2: the margins leave no room on the paper"},
    };
    ExpectRefused(cases);
}

// Each damaged PNG must be refused through the LayoutError text alone. The image library must
// write nothing to stderr, not even for the sound file.
TEST(LayoutReader, RefusesAPictureThatCannotBeDecodedWithoutThePngLibrarysComplaint)
{
    // The damaged copies are written here, not into the shared layouts folder, so other tests keep
    // reading the sound emblem.
    TempFolder folder;
    QFile emblem(QStringLiteral(PELMORA_LAYOUTS_SOURCE_DIR "/emblem.png"));
    ASSERT_TRUE(emblem.open(QIODevice::ReadOnly));
    const QByteArray png = emblem.readAll();
    QByteArray flipped = png;
    // Inverts every bit of the middle byte. The expected message shows that it lands inside the
    // IDAT chunk, whose check then fails.
    flipped[png.size() / 2] = char(~flipped[png.size() / 2]);
    QByteArray longChunk = png;
    // A PNG begins with an 8-byte signature, then the first chunk's 4-byte big-endian length.
    // Setting the top length byte to 0x7F makes IHDR claim at least 0x7F000000 bytes.
    longChunk[8] = '\x7F'; // the header chunk's length, far beyond the file
    const struct {
        const char* what;
        QByteArray bytes;
        // A null message means the picture must be read with no error at all.
        const char* message; // nullptr: read
    } cases[] = {
        {"sound", png, nullptr},
        {"cut short", png.left(png.size() / 2), "the chunk IDAT is cut short"},
        {"a byte changed", flipped, "the chunk IDAT is damaged"},
        {"a length beyond the file", longChunk, "the chunk IHDR is cut short"},
        {"the signature alone", png.left(8), "the file ends before its last chunk"},
        {"no picture at all", "GIF89a and no more", "cannot be read: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same picture.png, so every case reads only its own bytes.
        folder.Write("picture.png", c.bytes.toStdString());
        // Output is caught from here until GetCapturedStderr below, which also ends the capture
        // before the next case starts it again.
        testing::internal::CaptureStderr();
        std::string error;
        try {
            ParseLayout(OnePage("<data rows=\"1\">\n<picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"picture.png\"/></data>"),
                        QString::fromStdString(folder.Path().string()), "test.xml", Defaults);
        } catch (const LayoutError& e) {
            error = e.what();
        }
        const std::string complaint = testing::internal::GetCapturedStderr();
        if (c.message) {
            // Every refusal shares this prefix. The per-case text is then looked for anywhere
            // after it, since the rest of the message differs from case to case.
            EXPECT_TRUE(error.starts_with("test.xml, line 4: the picture \"picture.png\" cannot be read: ")) << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
        }
        // Checked for every case, including the sound file and the refused ones.
        EXPECT_EQ(complaint, "");
    }
}

// The layouts folder may itself be a link, and its files links to each
// other; a link that leads out of the folder is refused like a name that does.
TEST(LayoutReader, ReadsTheFilesALayoutNamesFromItsFolderOnlyFollowingLinks)
{
    namespace fs = std::filesystem;
    TempFolder folder;
    // Both folders share the temporary folder, so ".." from real leads into elsewhere.
    const fs::path real = folder.Path() / "real";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    fs::create_directories(real / "sub");
    fs::create_directories(elsewhere);
    const fs::path emblem = PELMORA_LAYOUTS_SOURCE_DIR "/emblem.png";
    // The same emblem is placed in the folder, in a subfolder, and outside the folder. Only its
    // location then decides whether it is read.
    for (const fs::path& copy : {real / "emblem.png", real / "sub" / "emblem.png", elsewhere / "secret.png"})
        fs::copy_file(emblem, copy);
    const std::string fragments = "<fragments><fragment name=\"Box\"><rect x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></fragment></fragments>";
    // Both files hold the same fragment. A refusal of out.xml therefore comes from where the file
    // lies, not from what it holds.
    for (const fs::path& file : {real / "frag.xml", elsewhere / "frag.xml"}) {
        std::ofstream(file) << fragments;
    }
    // The layouts folder handed to the reader is itself a link. Its relative target "real" is
    // resolved against the temporary folder, so following it must not count as leaving the folder.
    fs::create_directory_symlink("real", folder.Path() / "layouts");
    fs::create_symlink("emblem.png", real / "in.png");
    // Relative to real, this link resolves into elsewhere, beside real.
    fs::create_symlink("../elsewhere/secret.png", real / "out.png");
    fs::create_symlink("frag.xml", real / "in.xml");
    fs::create_symlink("../elsewhere/frag.xml", real / "out.xml");

    const auto picture = [](const std::string& file) {
        return "<picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"" + file + "\"/>";
    };
    // The fragment Box holds a single rect, so a read include adds exactly one object, like a
    // picture does.
    const auto include = [](const std::string& file) { return "<include file=\"" + file + "\" fragment=\"Box\"/>"; };
    // Absolute names are refused even when they name a file inside the folder, like emblem.png in
    // real here.
    const struct {
        const char* what;
        std::string object;
        const char* message; // nullptr: read
    } cases[] = {
        {"a picture of the folder", picture("emblem.png"), nullptr},
        {"a picture of a subfolder", picture("sub/emblem.png"), nullptr},
        {"a link to a picture of the folder", picture("in.png"), nullptr},
        {"a link to a picture elsewhere", picture("out.png"), "test.xml, line 3: the picture \"out.png\" lies outside the layouts folder"},
        {"a picture of the folder by its absolute path", picture((real / "emblem.png").string()),
         "lies outside the layouts folder"},
        {"a link to a fragment file of the folder", include("in.xml"), nullptr},
        {"a link to a fragment file elsewhere", include("out.xml"),
         "test.xml, line 3: the fragment file \"out.xml\" lies outside the layouts folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reads through the linked folder path, not through real. Each case is thus judged against
        // a folder that is reached by a link.
        const auto read = [&] {
            return ParseLayout(OnePage("<data rows=\"1\">" + c.object + "</data>"),
                               QString::fromStdString((folder.Path() / "layouts").string()), "test.xml", Defaults);
        };
        if (c.message) ExpectLayoutRefused(read, c.message);
        else EXPECT_EQ(read().pages.at(0)->dataBands.at(0).objects.size(), 1u);
    }
}

TEST(LayoutReader, NamesAMissingLayoutFileAndItsFolder)
{
    // LoadLayout must throw. FAIL ends the test if it returns instead.
    try {
        LoadLayout(QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QStringLiteral("ITR9.xml")), Defaults);
        FAIL();
    } catch (const LayoutError& error) {
        // Unlike ParseLayout's messages, this one is a whole sentence. It gives the file name and
        // the folder separately and ends with a full stop.
        EXPECT_EQ(std::string(error.what()),
                  std::string("The report layout ITR9.xml is missing from ") + PELMORA_TEST_LAYOUTS_DIR + ".");
    }
}

// A layout reads regular files only: a pipe in the layouts folder, which
// would hold the program until something wrote to it, is refused at once,
// whether it stands for the layout, a fragment file or a picture.
TEST(LayoutReader, APipeInTheLayoutsFolderIsRefusedNotWaitedOn)
{
    TempFolder folder;
    // Each name becomes a named pipe, readable and writable by the owner only. Opening such a pipe
    // for reading would block until a writer appeared, so each refusal must come before any open.
    for (const char* pipe : {"layout.xml", "pipe.xml", "pipe.png"})
        ASSERT_EQ(mkfifo((folder.Path() / pipe).c_str(), 0600), 0) << pipe;
    const QString layouts = QString::fromStdString(folder.Path().string());
    const auto read = [&](const std::string& object) {
        // object is copied into the returned lambda because read's parameter ends when read
        // returns. layouts is taken by reference, since it lives for the whole test.
        return [&, object] { ParseLayout(OnePage("<data rows=\"1\">" + object + "</data>"), layouts, "test.xml", Defaults); };
    };
    ExpectLayoutRefused(read("<include file=\"pipe.xml\" fragment=\"F\"/>"),
                        "test.xml, line 3: the fragment file \"pipe.xml\" cannot be read: it is not a regular file");
    ExpectLayoutRefused(read("<picture x=\"0\" y=\"0\" w=\"9\" h=\"9\" file=\"pipe.png\"/>"),
                        "test.xml, line 3: the picture \"pipe.png\" cannot be read: it is not a regular file");
    // The layout file itself is refused with LoadLayout's sentence form, which names the folder,
    // rather than with a file and line.
    ExpectLayoutRefused([&] { LoadLayout(layouts + QStringLiteral("/layout.xml"), Defaults); },
                        "The report layout layout.xml in " + folder.Path().string()
                            + " cannot be read: it is not a regular file.");
}

TEST(LayoutReader, ReadsPagesBandsAndInheritedStyles)
{
    // The report's font and size and the page's bold reach objects that set none of their own. The
    // check's key names its own data set, quoted as dsPartA_Gen."pi_Sex1" with the XML entity for
    // the quotes.
    const Report report = Parse(R"(<report name="R" font="Lucida Sans Unicode" size="12">
      <page name="P1" margins="10 7.94 10 5.29" afterPrint="Hook" bold="true">
        <title height="9"><text x="1" y="2" w="3" h="4" align="right" rotate="90">T</text></title>
        <data name="D" dataSet="dsPartB" rows="1" height="5" keepHeader="true">
          <header height="3" newSheet="true"/>
          <field x="0" y="0" w="9" h="5" key="ti_1" italic="true"/>
          <check x="20" y="1" key="dsPartA_Gen.&quot;pi_Sex1&quot;"/>
          <group field="GroupName"/>
        </data>
      </page>
      <page name="P2" continue="true" paper="A4" orientation="landscape"/>
    </report>)");
    ASSERT_EQ(report.pages.size(), 2u);
    const Page& p1 = *report.pages[0];
    // Margins are read in the order left, top, right, bottom, as QMarginsF takes them.
    EXPECT_EQ(p1.margins, QMarginsF(10, 7.94, 10, 5.29));
    EXPECT_EQ(p1.afterPrintHook, "Hook");
    ASSERT_TRUE(p1.title);
    const auto& title = std::get<TextObject>(p1.title->objects.at(0));
    EXPECT_EQ(title.style.family, QStringLiteral("Lucida Sans Unicode"));
    // size="12" on the report becomes the pixel size of the title's text.
    EXPECT_EQ(title.style.pixelSize, 12);
    EXPECT_TRUE(title.style.bold);
    EXPECT_EQ(title.rotation, 90);
    EXPECT_EQ(title.hAlign, HAlign::Right);
    const DataBand& d = p1.dataBands.at(0);
    EXPECT_EQ(d.dataSet, "dsPartB");
    EXPECT_EQ(d.rowCount, 1);
    EXPECT_TRUE(d.keepHeader);
    ASSERT_TRUE(d.header);
    EXPECT_TRUE(d.header->startNewSheet);
    const auto& field = std::get<TextObject>(d.objects.at(0));
    // A field without a data set of its own takes its band's, dsPartB. Its name defaults to its
    // key.
    EXPECT_EQ(field.field->dataSet, "dsPartB");
    EXPECT_EQ(field.field->field, "ti_1");
    EXPECT_EQ(field.name, "ti_1");
    // italic is the field's own, while bold comes from the page, so both hold at once.
    EXPECT_TRUE(field.style.italic && field.style.bold);
    const auto& check = std::get<CheckObject>(d.objects.at(1));
    // The data set named in the key wins over the band's dsPartB.
    EXPECT_EQ(check.field.dataSet, "dsPartA_Gen");
    EXPECT_EQ(check.field.field, "pi_Sex1");
    EXPECT_EQ(d.groups.at(0).condition.field, "GroupName");
    EXPECT_TRUE(report.pages[1]->printOnPreviousPage);
    // A4 in landscape is 297 wide and 210 high.
    EXPECT_EQ(report.pages[1]->paper, QSizeF(297, 210));
}

// What a layout leaves unsaid, the program that reads it says: the typeface
// of a report that names none, the data set of a table's totals, the values
// that its texts and links name.
TEST(LayoutReader, WhatALayoutLeavesUnsaidComesFromItsReader)
{
    // The fields are, in order, the style for reports that name no typeface, the data set of table
    // totals, and the values that "[name]" may stand for.
    const LayoutDefaults defaults{{.family = QStringLiteral("Book Antiqua")}, "dsTotals", {{"Site", "example.org"}}};
    const struct {
        const char* report;
        const char* table;
        const char* family;
        const char* totals;
    } cases[] = {
        {"", "", "Book Antiqua", "dsTotals"},
        {" font=\"Verdana\"", " totalsDataSet=\"dsOwn\"", "Verdana", "dsOwn"},
    };
    // Reports that set no font or totalsDataSet take the defaults, while reports that set them
    // keep their own.
    for (const auto& c : cases) {
        const Report report = Parse(std::string("<report") + c.report + "><page>\n<table dataSet=\"dsSchedule_IT\"" + c.table
                                        + "><column key=\"Amount\" total=\"it_Tot_1\">Amount</column></table>\n</page></report>",
                                    defaults);
        EXPECT_EQ(report.style.family, QString::fromUtf8(c.family));
        // With no note on the table, the footer's first object is the total itself.
        const auto& total = std::get<TextObject>(report.pages.at(0)->dataBands.at(0).footer->objects.at(0));
        EXPECT_EQ(total.style.family, QString::fromUtf8(c.family));
        EXPECT_EQ(total.field->dataSet, c.totals);
    }
    // "[Site]" is replaced wherever it occurs, in the text and in the link. "[Other]", which has
    // no value, stays as written. A data set and field reference such as [ds."Site"] is not a
    // named value and is left alone.
    const Report named = Parse(OnePage(R"(<data><text x="0" y="0" w="9" h="5" href="https://[Site]/a">[Site] or )"
                                       R"([Site], [Other] or [ds."Site"]</text></data>)"),
                               defaults);
    const auto& text = std::get<TextObject>(named.pages.at(0)->dataBands.at(0).objects.at(0));
    EXPECT_EQ(text.text, "example.org or example.org, [Other] or [ds.\"Site\"]");
    EXPECT_EQ(text.href, "https://example.org/a");
    try {
        // An empty LayoutDefaults has no totals data set, so a table total with none of its own
        // must be refused.
        Parse(OnePage(R"(<table dataSet="dsSchedule_IT"><column key="Amount" total="it_Tot_1">Amount</column></table>)"), {});
        ADD_FAILURE() << "totals without a data set were read";
    } catch (const LayoutError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "test.xml, line 3: the totals of a <table> need a data set: set totalsDataSet");
    }
}

// Keeps only the text objects, copied in their order of placement. Rects, lines and pictures are
// dropped.
std::vector<TextObject> TextsOf(const std::vector<LayoutObject>& objects)
{
    std::vector<TextObject> texts;
    for (const LayoutObject& o : objects)
        if (const auto* t = std::get_if<TextObject>(&o)) texts.push_back(*t);
    return texts;
}

// One <item> is one printed line: number, label, box number, value.
TEST(LayoutShorthands, AnItemIsOneLineOfTheForm)
{
    // items span from x 5 to 190. Each line holds number, label, box number and value, with number
    // width 10, box width 8 and value width 30. Rows are 6 high.
    const Report report = Parse(OnePage(R"(<data dataSet="dsMain" rows="1">
        <items x="5" y="20" w="185" rowHeight="6" no="10" box="8" value="30">
          <item no="1" label="Gross Total Income" box="1" key="ti1"/>
          <item no="" label="(a) Advance Tax" box="7a" key="ti7a" col="2" indent="4"/>
        </items></data>)"));
    const std::vector<TextObject> t = TextsOf(report.pages[0]->dataBands[0].objects);
    // Matches a written text or a field key and returns the first match. "1" therefore finds the
    // number, not the box number "1" after it.
    auto find = [&](const std::string& text) {
        for (const TextObject& o : t)
            if (o.text == text || (o.field && o.field->field == text)) return o.box;
        ADD_FAILURE() << text;
        return QRectF();
    };
    EXPECT_EQ(find("1"), QRectF(5, 20, 10, 6));
    // The label runs from 15, after the number, to the box at 152: width 190 - 30 - 8 - 15 = 137.
    EXPECT_EQ(find("Gross Total Income"), QRectF(15, 20, 190 - 30 - 8 - 15, 6));
    EXPECT_EQ(find("ti1"), QRectF(160, 20, 30, 6));
    // col="2" shifts box and value left by one box and one value. The box starts at 160 - 8 - 30 -
    // 8 = 114, and the second line starts at y 20 + 6 = 26.
    EXPECT_EQ(find("7a"), QRectF(160 - 8 - 30 - 8, 26, 8, 6));
    EXPECT_EQ(find("ti7a"), QRectF(160 - 8 - 30, 26, 30, 6));
    // indent="4" moves the label from 15 to 19.
    EXPECT_EQ(find("(a) Advance Tax").left(), 19);
}

TEST(LayoutShorthands, ALongLabelMayBeSetSmallerThanTheRestOfItsLine)
{
    const Report report = Parse(OnePage(R"(<data dataSet="dsMain" rows="1">
        <items y="0" box="8">
          <item no="2" label="A long label" labelSize="11" box="2a" key="ti2"/>
        </items></data>)"));
    std::map<std::string, int> sizes;
    for (const TextObject& t : TextsOf(report.pages[0]->dataBands[0].objects))
        sizes[t.field ? t.field->field : t.text] = t.style.pixelSize;
    // Only the label takes labelSize. The number, box and value keep the size the other texts of
    // this layout get.
    EXPECT_EQ(sizes, (std::map<std::string, int>{{"2", 13}, {"A long label", 11}, {"2a", 13}, {"ti2", 13}}));
}

TEST(LayoutShorthands, AGridBindsItsCellsToKeysMadeFromThePattern)
{
    const Report report = Parse(OnePage(R"(<data dataSet="dsSchedule_CYLA" rows="1">
        <grid x="50" y="10" cellWidth="25" cellHeight="5" rows="1 2" cols="a b c" key="cyla_{row}{col}"
              labels="House property|Business" labelWidth="40" heads="i|ii|iii"/></data>)"));
    // Labels and heads are plain texts without a field, so only the bound cells are gathered.
    std::vector<std::string> keys;
    for (const TextObject& t : TextsOf(report.pages[0]->dataBands[0].objects))
        if (t.field) keys.push_back(t.field->field);
    // The pattern is filled row by row, each row through all columns: rows "1 2" and cols "a b c"
    // give six keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"cyla_1a", "cyla_1b", "cyla_1c", "cyla_2a", "cyla_2b", "cyla_2c"}));
}

TEST(LayoutShorthands, AGridColumnNamedDashIsAnEmptyBoxAndAGridWithoutRowsPrintsItsHeads)
{
    const Report report = Parse(OnePage(R"(<data dataSet="dsSchedule_CYLA" rows="1">
        <grid x="50" y="0" cellWidth="25" cols="a b c" heads="1|2|3"/>
        <grid x="50" y="5" cellWidth="25" rows="7" cols="- b -" key="cyla_{row}{col}"
              labels="Total loss set-off" labelWidth="40"/></data>)"));
    const std::vector<engine::LayoutObject>& objects = report.pages[0]->dataBands[0].objects;
    std::vector<std::string> texts;
    std::vector<QRectF> boxes;
    for (const engine::LayoutObject& o : objects) {
        // Bound cells are shown in brackets so that they cannot be mistaken for printed text.
        if (const auto* t = std::get_if<TextObject>(&o)) texts.push_back(t->field ? "[" + t->field->field + "]" : t->text);
        if (const auto* r = std::get_if<engine::RectObject>(&o)) boxes.push_back(r->box);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "Total loss set-off", "[cyla_7b]"}));
    // Columns "-" become empty boxes at 90 and 90 + 2 * 25 = 140. Only column b is bound, giving
    // cyla_7b.
    EXPECT_EQ(boxes, (std::vector<QRectF>{QRectF(90, 5, 25, 5), QRectF(140, 5, 25, 5)}));
}

// A schedule's rows, then its totals: each grid without y stands below the
// object before it, and a band of height "+N" ends N below its lowest object.
TEST(LayoutShorthands, StackedGridsNeedNoPlaceReckonedFromTheRowsAbove)
{
    const struct {
        const char* what;
        const char* height;
        std::string objects;
        // Each row's top is listed once, though its row may hold several objects.
        std::vector<double> tops; // of the cells and texts, row by row
        double bandHeight;
    } cases[] = {
        {"rows below heads, totals below rows", "+2",
         R"(<grid x="0" y="7" cols="a b" heads="i|ii" headHeight="18"/>
            <grid x="0" rows="1 2 3" cols="a b" cellHeight="4.5" key="k{row}{col}"/>
            <grid x="0" rows="4" cols="- b" cellHeight="8" key="k{row}{col}"/>)",
         {7, 25, 29.5, 34, 38.5}, 48.5},
        {"a grid below a text", "+0.5",
         R"(<text x="0" y="2" w="50" h="11.5">i  Loss</text>
            <grid x="50" rows="0" cols="a" cellHeight="4.5" key="k{row}{col}"/>)",
         {2, 13.5}, 18.5},
        {"below the lowest object, not the last", "+2",
         R"(<text x="0" y="30" w="50" h="5">A</text><line x="0" y="10" w="50"/>)", {30}, 37},
        {"a height written as a number", "12", R"(<text x="0" y="30" w="50" h="5">A</text>)", {30}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Report report = Parse(OnePage(std::string("<data dataSet=\"dsSchedule_CYLA\" rows=\"1\" height=\"") + c.height
                                            + "\">" + c.objects + "</data>"));
        const DataBand& band = report.pages[0]->dataBands[0];
        std::vector<double> tops;
        for (const engine::LayoutObject& o : band.objects) {
            // Objects that are neither text nor rect keep -1 and are skipped, such as the line in
            // the third case.
            double top = -1;
            if (const auto* t = std::get_if<TextObject>(&o)) top = t->box.top();
            if (const auto* r = std::get_if<engine::RectObject>(&o)) top = r->box.top();
            // Equal tops in a row are merged, so each row's boxes and cells count once.
            if (top >= 0 && (tops.empty() || tops.back() != top)) tops.push_back(top);
        }
        EXPECT_EQ(tops, c.tops);
        EXPECT_DOUBLE_EQ(band.height, c.bandHeight);
    }
}

// Geometry named once: an element takes the attributes of its geometry that
// it does not set itself.
TEST(LayoutReader, AnElementTakesTheGeometryItNamesWhereItSetsNoneOfItsOwn)
{
    // fragments.xml lies in the test layouts folder, which Parse reads from.
    const struct {
        const char* what;
        std::string page;  // the attributes of the page
        std::string items; // the <items> element, or an include of one
        QMarginsF margins;
        QSizeF valueBox;
    } cases[] = {
        {"a layout names the file", R"(geometry="fragments.xml#ShortBottom")",
         R"(<items geometry="fragments.xml#Lines" y="0"><item no="1" label="A" box="1" key="k"/></items>)",
         QMarginsF(10, 10, 10, 5.29), QSizeF(30, 6)},
        {"its own attributes first", R"(geometry="fragments.xml#ShortBottom" top="7.94" margins="12")",
         R"(<items geometry="fragments.xml#Lines" y="0" rowHeight="4"><item no="1" label="A" box="1" key="k"/></items>)",
         QMarginsF(12, 7.94, 12, 5.29), QSizeF(30, 4)},
        {"a fragment names one of its own file", "",
         R"(<include file="fragments.xml" fragment="LinesOfThisFile"/>)", QMarginsF(10, 10, 10, 10), QSizeF(30, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Report report = Parse("<report><page " + c.page + "><data dataSet=\"dsPartB\" rows=\"1\">" + c.items
                                    + "</data></page></report>");
        EXPECT_EQ(report.pages.at(0)->margins, c.margins);
        QSizeF valueBox;
        for (const TextObject& t : TextsOf(report.pages[0]->dataBands.at(0).objects))
            if (t.field && t.field->field == "k") valueBox = t.box.size();
        EXPECT_EQ(valueBox, c.valueBox);
    }

    // A layout must name a geometry as "FILE#name". A geometry's attributes are checked like the
    // element's own, and an element that takes no geometry refuses the attribute outright.
    ExpectRefused({
        {"a layout's geometry without its file", OnePage(R"(<data rows="1"><items geometry="Lines" y="0"/></data>)"),
         "test.xml, line 3: a layout names a geometry with its fragment file, \"FILE#Lines\""},
        {"a geometry the file lacks", OnePage(R"(<data rows="1"><items geometry="fragments.xml#Rows" y="0"/></data>)"),
         "the fragment file fragments.xml has no geometry \"Rows\""},
        {"an attribute the element may not carry",
         OnePage(R"(<data rows="1"><items geometry="fragments.xml#Coloured" y="0"/></data>)"),
         "<items> has no attribute \"colour\", which its geometry sets"},
        {"an element that takes no geometry",
         OnePage(R"(<data rows="1"><rect geometry="fragments.xml#Lines" x="0" y="0" w="1" h="1"/></data>)"),
         "<rect> has no attribute \"geometry\" (it takes x, y, w, h, width)"},
    });
}

TEST(LayoutShorthands, ATableIsAHeaderADataBandOfCellsAndAFooterOfTotals)
{
    // The table's band is built from the column list. Header, data band and footer are each filled
    // from the same columns.
    const Report report = Parse(OnePage(R"(<table dataSet="dsSchedule_IT" w="190" rowHeight="5" note="Total">
        <heading>Schedule-IT</heading>
        <column key="SrNo" w="10" no="01">SN</column>
        <column key="Bank" no="02">Name of bank &amp; Branch</column>
        <column key="Amount" w="40" no="03" total="it_Tot_1" align="right">Amount</column>
      </table>)"));
    const DataBand& band = report.pages[0]->dataBands.at(0);
    EXPECT_EQ(band.dataSet, "dsSchedule_IT");
    // A table's band has a row count of 0, where the bands above have rows="1".
    EXPECT_EQ(band.rowCount, 0);
    std::vector<std::string> cells;
    for (const TextObject& t : TextsOf(band.objects)) cells.push_back(t.field->field + "@" + std::to_string(t.box.width()));
    // Bank sets no width and takes what is left of the 190: 190 - 10 - 40 = 140.
    EXPECT_EQ(cells, (std::vector<std::string>{"SrNo@10.000000", "Bank@140.000000", "Amount@40.000000"}));
    ASSERT_TRUE(band.header && band.footer);
    EXPECT_DOUBLE_EQ(band.header->height, 5 + 10 + 5); // heading, captions, column numbers
    // A further sheet of the list repeats the captions and numbers, not the heading.
    ASSERT_TRUE(band.continuedHeader);
    // The heading's 5 is dropped, leaving the 10 of the captions and the 5 of the column numbers.
    EXPECT_DOUBLE_EQ(band.continuedHeader->height, 10 + 5);
    std::vector<std::string> repeated;
    for (const TextObject& t : TextsOf(band.continuedHeader->objects))
        repeated.push_back(t.text + "@" + std::to_string(t.box.top()));
    // Each column gives its caption at 0 and its number at 10, column by column, in the order of
    // the columns.
    EXPECT_EQ(repeated, (std::vector<std::string>{"SN@0.000000", "01@10.000000", "Name of bank & Branch@0.000000",
                                                  "02@10.000000", "Amount@0.000000", "03@10.000000"}));
    const std::vector<TextObject> footer = TextsOf(band.footer->objects);
    ASSERT_EQ(footer.size(), 2u);
    EXPECT_EQ(footer[0].text, "Total");
    // The totals come from the totals data set of the file's Defaults, not from the table's
    // dsSchedule_IT.
    EXPECT_EQ(footer[1].field->dataSet, "dsPartA_Gen");
    EXPECT_EQ(footer[1].field->field, "it_Tot_1");
    // The total stands under its own column, at 10 + 140 = 150.
    EXPECT_EQ(footer[1].box.left(), 150);
}

} // namespace
} // namespace pelmora::test

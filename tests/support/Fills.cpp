/*
 * Drives test runs of the extraction: chosen fill procedures, a form's whole driver, the
 * acknowledgement, or the full session on a sample. Each run goes through RunRequest, which
 * supplies a fresh TempFolder as the executable folder and a shower that records every
 * ReportChoice, and which catches PelmoraError into the run. After the request, RunRequest checks
 * the ending against what was expected and reads the named data file back as a DataFile. That
 * DataFile's raw text gives section and key order, while its IniFile gives the values. The
 * builders below produce the small XML returns and the expected key lists that tests feed in.
 */
#include "tests/support/Fills.h"

#include "base/PelmoraError.h"
#include "session/ReturnSession.h"
#include "extraction/AcknowledgementExtraction.h"
#include "extraction/Drivers.h"
#include "extraction/KeyTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

namespace pelmora::test {

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Strips a trailing carriage return, so files written with CRLF endings give the same
        // section and key names as LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSectionLine(const std::string& line) { return !line.empty() && line.front() == '['; }

} // namespace

std::string DataFile::Value(std::string_view section, std::string_view key) const
{
    const std::optional<std::string_view> value = ini.Find(section, key);
    return value ? std::string(*value) : "<absent>";
}

std::vector<std::string> DataFile::Sections() const
{
    std::vector<std::string> names;
    for (const std::string& line : Lines(text))
        if (IsSectionLine(line)) names.push_back(line.substr(1, line.size() - 2));
    return names;
}

std::vector<std::string> DataFile::Keys(const std::string& section) const
{
    std::vector<std::string> keys;
    bool inside = false;
    for (const std::string& line : Lines(text)) {
        if (IsSectionLine(line)) {
            // Each header switches collection on or off, so a section that appears twice in the
            // file has its keys collected from both places.
            inside = line == "[" + section + "]";
            continue;
        }
        // A line without '=' is kept whole as its key, since find gives npos; blank lines inside a
        // section give empty keys.
        if (inside) keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

bool DataFile::Has(const std::string& section) const { return std::ranges::count(Sections(), section) > 0; }

DataFile DataFileOf(std::string text)
{
    DataFile file;
    // Parses before the move, since the move leaves text in an unspecified state.
    file.ini = IniFile::Parse(text);
    file.text = std::move(text);
    return file;
}

DataFile ReadDataFile(const std::string& path) { return DataFileOf(ReadText(path)); }

void ExpectSectionAsIn(const DataFile& written, const DataFile& expected, const std::string& section)
{
    const std::vector<std::string> keys = expected.Keys(section);
    // The key order is compared as one list first, so a missing, extra or moved key shows in a
    // single failure message.
    EXPECT_EQ(written.Keys(section), keys) << "[" << section << "]";
    for (const std::string& key : keys)
        EXPECT_EQ(written.Value(section, key), expected.Value(section, key)) << "[" << section << "] " << key;
}

void ExpectEverySectionAsIn(const DataFile& written, const DataFile& expected)
{
    // Without this check, an expected file with no sections would pass with nothing compared.
    EXPECT_FALSE(expected.Sections().empty()) << "no expected data";
    for (const std::string& section : expected.Sections()) ExpectSectionAsIn(written, expected, section);
}

namespace {

// A return parsed from text with the form and year a Browse would have
// recognised; the document is kept alive with it.
struct ParsedReturn {
    std::shared_ptr<pugi::xml_document> document = std::make_shared<pugi::xml_document>();
    LoadedReturn ret;

    ParsedReturn(const std::string& xml, int formNo, int assessYear)
    {
        // parse_full keeps declarations, comments and similar nodes, so the first child may not be
        // the root element; the loop below skips to the first element node.
        const pugi::xml_parse_result result = document->load_string(xml.c_str(), pugi::parse_full);
        EXPECT_TRUE(result) << result.description();
        pugi::xml_node node = document->first_child();
        while (node && node.type() != pugi::node_element) node = node.next_sibling();
        ret = {formNo, assessYear, node};
    }
};

// The store name of a form's data file. It only chooses the file, the
// procedures read the form number from the return: a form without a data
// file of its own (0 for one not recognised) writes into that of ITR-1.
std::string StoreName(int formNo, int assessYear)
{
    const std::string name = "ITR" + std::to_string(formNo);
    return DataFileName(name, assessYear).empty() ? "ITR1" : name;
}

// A request run in a folder of its own; it names its data file (a name in
// that folder) before it writes.
using Request = std::function<void(const SessionSettings&, Totals&, std::string& dataFile)>;

// Chooses which outcome RunRequest expects; the data file is read back either way.
enum class Ending { Normally, WithError };

FillRun RunRequest(const Request& request, Ending ending)
{
    TempFolder folder;
    FillRun run;
    std::string dataFile;
    try {
        // Only PelmoraError is caught, so any other exception leaves the test as it was thrown.
        request({folder.WithSeparator(), [&run](const ReportChoice& c) { run.shown.push_back(c); }}, run.totals,
                dataFile);
    } catch (const PelmoraError& e) {
        run.error = e.what();
    }
    // The shown reports are checked only for a normal ending, since a failing request may stop
    // before it shows anything.
    if (ending == Ending::WithError) {
        EXPECT_NE(run.error, "") << "the run ended without an error";
    } else {
        EXPECT_EQ(run.error, "") << "the run ended with an error";
        EXPECT_EQ(run.shown.size(), 1u) << "reports shown";
        // The request names only the file, so the folder prefix is added here to compare full
        // paths.
        for (const ReportChoice& shown : run.shown) EXPECT_EQ(shown.dataFile, folder.WithSeparator() + dataFile);
    }
    // Assigns only the DataFile base of run, keeping totals, shown and error; a file that cannot
    // be read gives empty text.
    static_cast<DataFile&>(run) = ReadDataFile(folder.WithSeparator() + dataFile);
    return run;
}

// Shows a request's closed data file as the session does.
void Show(ClosedDataFile file, const SessionSettings& settings)
{
    settings.showReport(file.Choice());
    file.Release();
}

FillRun RunFillsEnding(const std::string& xml, int formNo, int assessYear, Fills fills, Ending ending)
{
    const ParsedReturn parsed(xml, formNo, assessYear);
    return RunRequest(
        [&](const SessionSettings& settings, Totals& totals, std::string& dataFile) {
            // The store and dataFile both go through StoreName, so the expected name follows the
            // same fallback as the store.
            DataFileStore store(StoreName(formNo, assessYear), assessYear, settings.exeFolder);
            dataFile = DataFileName(StoreName(formNo, assessYear), assessYear);
            Extraction x{store, parsed.ret, totals};
            for (FillProcedure fill : fills) fill(x);
            // Show is reached only when every fill returns; a throw skips it, and the run shows no
            // report.
            Show(store.Close(), settings);
        },
        ending);
}

} // namespace

FillRun RunFills(const std::string& xml, int formNo, int assessYear, Fills fills)
{
    return RunFillsEnding(xml, formNo, assessYear, fills, Ending::Normally);
}

FillRun RunFailingFills(const std::string& xml, int formNo, int assessYear, Fills fills)
{
    return RunFillsEnding(xml, formNo, assessYear, fills, Ending::WithError);
}

FillRun RunDriver(const std::string& xml, int formNo, int assessYear)
{
    const FormDriver driver = DriverOfForm(formNo);
    if (!driver) {
        ADD_FAILURE() << "no driver for form " << formNo;
        // Returns an empty run without parsing; the failure has already been recorded.
        return {};
    }
    const ParsedReturn parsed(xml, formNo, assessYear);
    return RunRequest(
        [&](const SessionSettings& settings, Totals& totals, std::string& dataFile) {
            dataFile = DataFileName(StoreName(formNo, assessYear), assessYear);
            // The driver hands back the closed data file, and Show passes its choice to the
            // recording shower.
            Show(driver(parsed.ret, totals, settings.exeFolder), settings);
        },
        Ending::Normally);
}

FillRun RunAcknowledgement(const std::string& xml, int formNo, int assessYear)
{
    const ParsedReturn parsed(xml, formNo, assessYear);
    return RunRequest(
        [&](const SessionSettings& settings, Totals&, std::string& dataFile) {
            // The acknowledgement's file is named from "ACK" and the year, whatever the form.
            dataFile = DataFileName("ACK", assessYear);
            Show(WriteAcknowledgement(parsed.ret, settings.exeFolder), settings);
        },
        Ending::Normally);
}

FillRun PrintSample(const std::string& file)
{
    return RunRequest(
        [&](const SessionSettings& settings, Totals& totals, std::string& dataFile) {
            ReturnSession session(settings);
            // Browse returns a message that is empty on success. The data file name is then taken
            // from the return the session loaded, so the sample decides the form and year.
            EXPECT_EQ(session.Browse(SamplePath(file)), "") << file;
            const LoadedReturn& ret = session.Return();
            dataFile = DataFileName(StoreName(ret.formNo, ret.assessYear), ret.assessYear);
            EXPECT_EQ(session.PrintForm(), "") << file;
            // Totals are copied out because the session ends with the lambda.
            totals = session.RunningTotals();
        },
        Ending::Normally);
}

std::string ReturnOf(int formNo, const std::string& content)
{
    const std::string form = "ITR" + std::to_string(formNo) + "FORM:ITR" + std::to_string(formNo);
    return "<ITRETURN:ITR><" + form + ">" + content + "</" + form + "></ITRETURN:ITR>";
}

std::string Element(std::string_view name, std::string_view content)
{
    const std::string qualified = QualifiedName(name);
    return "<" + qualified + ">" + std::string(content) + "</" + qualified + ">";
}

namespace {

struct Node {
    std::string name;
    std::string text;
    std::vector<std::unique_ptr<Node>> children;

    Node& Child(const std::string& childName)
    {
        // A child named twice at one level is made once and reused.
        for (auto& c : children)
            if (c->name == childName) return *c;
        children.push_back(std::make_unique<Node>());
        children.back()->name = childName;
        return *children.back();
    }

    std::string Xml() const
    {
        std::string content = text;
        for (const auto& c : children) content += c->Xml();
        return Element(name, content);
    }
};

} // namespace

std::string ElementsAt(const PathTexts& texts)
{
    Node root;
    for (const auto& [path, text] : texts) {
        Node* node = &root;
        std::string_view rest = path;
        // Walks one segment per step: "A/B/C" visits A, B and C, creating any that are missing,
        // and leaves node at C.
        for (;;) {
            const std::size_t slash = rest.find('/');
            node = &node->Child(std::string(rest.substr(0, slash)));
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
        // Duplicate paths keep the last text given.
        node->text = text;
    }
    std::string xml;
    for (const auto& c : root.children) xml += c->Xml();
    return xml;
}

std::vector<std::string> KeyList(std::initializer_list<const char*> lists)
{
    std::vector<std::string> keys;
    for (const char* list : lists) {
        std::istringstream in(list);
        for (std::string key; in >> key;) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> GridKeys(std::string_view prefix, std::initializer_list<std::string_view> rows)
{
    std::vector<std::string> keys;
    for (std::string_view row : rows) {
        const std::size_t colon = row.find(':');
        // Rows are taken in the order given: prefix "x_" with {"1:ab", "2:c"} gives x_1a, x_1b and
        // x_2c.
        for (char column : row.substr(colon + 1))
            keys.push_back(std::string(prefix) + std::string(row.substr(0, colon)) + column);
    }
    return keys;
}

} // namespace pelmora::test

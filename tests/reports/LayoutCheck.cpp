/*
 * Checks a report layout against what its report can print and what the report's writers write.
 * Each layout page is walked through its title, footer, data bands, headers, footers, groups and
 * subreports, gathering the data sets, fields, check boxes and hooks it binds into a Bindings.
 * LayoutProblems then compares these with the keys PagesPrint lists, the report's known data sets
 * and hooks, and the keys written by sample returns. Those written keys are widened by the
 * never-written, deduction-slot and annexure tables. BoundValues and ValuesNotInPdf read a printed
 * return's data file for every bound field and look for each value among the PDF's words. Key
 * names are compared case-insensitively through Lower, except where noted.
 */
#include "tests/reports/LayoutCheck.h"

#include "engine/Expressions.h"
#include "engine/LayoutReader.h"
#include "reports/AcknowledgementForm.h"
#include "reports/DataSetTable.h"
#include "reports/ReportHooks.h"
#include "reports/ReportPreparation.h"
#include "reports/ReturnReportForm.h"
#include "session/ReturnSession.h"
#include "tests/reports/KeyRanges.h"
#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace pelmora::test {

namespace {

using engine::FieldRef;

// The reports of one report form, which read the same data sets filled by
// the same writers: those of a form name of 2010, or of the years before.
struct ReportForm {
    const char* formName;
    bool of2010;
    // Both the form name and the year group must match, so {"ITR2", false} selects the 2008/2009
    // ITR2 reports and never the 2010 one.
    bool Has(const ReportEntry& report) const { return report.formName == formName && report.Of2010() == of2010; }
};

// Sample returns whose extraction shows which keys a form's data file holds.
struct FormSamples {
    ReportForm form;
    std::vector<const char*> samples;
};
// LayoutProblems uses the first entry whose form Has the report. A report with no entry, such as a
// 2010 ITR8, gets no written-key check at all.
const std::vector<FormSamples> Samples = {
    {{"ITR1", false}, {"ITR1-2009.xml"}},
    {{"ITR1", true}, {"ITR1-2010.xml", "ITR1-2010-revised.xml"}},
    {{"ITR2", false}, {"ITR2-2008.xml", "ITR2-2009.xml"}},
    {{"ITR2", true}, {"ITR2-2010.xml"}},
    {{"ITR3", false}, {"ITR3-2008.xml", "ITR3-2009.xml"}},
    {{"ITR3", true}, {"ITR3-2010.xml"}},
    {{"ITR4", false}, {"ITR4-2008.xml", "ITR4-2009.xml"}},
    {{"ITR4", true}, {"ITR4-2010.xml"}},
    {{"ITR5", false}, {"ITR5-2009.xml"}},
    {{"ITR5", true}, {"ITR5-2010.xml"}},
    {{"ITR6", false}, {"ITR6-2008.xml", "ITR6-2009.xml"}},
    {{"ITR6", true}, {"ITR6-2010.xml"}},
    {{"ITR8", false}, {"ITR8-2009.xml"}},
};

// SrNo, then hp_11 to hp_17 and hp_1a to hp_1i; shared by most NeverWrittenKeys entries for the
// house-property list.
const std::vector<std::string> HousePropertyRowKeys = {"SrNo",  "hp_11", "hp_12", "hp_13", "hp_14", "hp_15", "hp_16",
                                                       "hp_17", "hp_1a", "hp_1b", "hp_1c", "hp_1d", "hp_1e", "hp_1f",
                                                       "hp_1g", "hp_1h", "hp_1i"};
// Keys of dsDetail that the 2010 ITR2, ITR3 and ITR4 frames bind and no writer fills.
const std::vector<std::string> SalaryDetailKeys = {"SrNo", "Description", "Amount1", "Amount2", "Amount3", "Amount4", "LineID"};
// Keys of dsSchedule_PNL1 that the 2010 ITR4, ITR5 and ITR6 frames bind and no writer fills.
const std::vector<std::string> ProfitLossDetailKeys = {"SrNo", "GroupName", "Description", "Amount"};

// Keys that layouts bind and that no writer writes; they print empty.
struct NeverWritten {
    ReportForm form;
    const char* dataSet;
    std::vector<std::string> keys;
};
// KeysOfSamples adds these keys, in small letters, to the known keys so that the unwritten-field
// check accepts them. NeverPrinted matches them with their exact case to excuse check boxes on
// list data sets.
const std::vector<NeverWritten> NeverWrittenKeys = {
    {{"ITR1", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR1", false}, "dsSchedule_S",
     {"SrNo", "emp_nm1", "emp_add1", "emp_city", "emp_state", "emp_pin", "emp_pan", "s1", "s2", "s3", "s4", "s5", "s6"}},
    {{"ITR1", true}, "dsPartA_Gen", {"Last1", "Last2"}},
    // The closing lines and the house-property rows of the 2008/2009 frame.
    {{"ITR2", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR2", false}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR3", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR3", false}, "dsSchedule_HP1", HousePropertyRowKeys},
    // Lists of the frame of the 2010 layouts that no writer fills.
    {{"ITR2", true}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR2", true}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR2", true}, "dsDetail", SalaryDetailKeys},
    {{"ITR3", true}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR3", true}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR3", true}, "dsDetail", SalaryDetailKeys},
    {{"ITR6", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR6", false}, "dsSchedule_HP1", HousePropertyRowKeys},
    // The former name of the company, which the extraction does not read.
    {{"ITR6", true}, "dsPartA_Gen", {"Last1", "Last2", "pi_oName"}},
    {{"ITR6", true}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR6", true}, "dsSchedule_PNL1", ProfitLossDetailKeys},
    {{"ITR4", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR4", false}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR4", true}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR4", true}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR4", true}, "dsDetail", SalaryDetailKeys},
    {{"ITR4", true}, "dsSchedule_PNL1", ProfitLossDetailKeys},
    {{"ITR5", false}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR5", false}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR5", true}, "dsPartA_Gen", {"Last1", "Last2"}},
    {{"ITR5", true}, "dsSchedule_HP1", HousePropertyRowKeys},
    {{"ITR5", true}, "dsSchedule_PNL1", ProfitLossDetailKeys},
    {{"ITR8", false}, "dsPartA_Gen", {"Last1", "Last2"}},
};

// The slots of the undertaking and donee lists of ITR-4 to ITR-6
// ("SCHEDULE-10A") that the writer fills when a return holds that many
// undertakings or donees, more than the samples hold.
Keys DeductionListSlots()
{
    // 5 + 3 + 5 + 5 = 18 slots, for example 10a_1a to 10a_1e and 10aa_1a to 10aa_1c.
    Keys keys = Lettered("10a_1", "abcde") + Lettered("10aa_1", "abc") + Lettered("10b_1", "abcde")
                + Lettered("10ba_1", "abcde");
    // Four more undertaking lists with three slots each add 12 keys, for example 10a_2a, 10a_2b
    // and 10a_2c.
    for (const char* list : {"10a_2", "10a_3", "10a_4", "10a_5"}) keys = keys + Lettered(list, "abc");
    // Donee groups A and B run to 3 with slots a and b, giving 12 keys. Group C runs to 5 with a,
    // b and c, giving 15 keys. The total comes to 57.
    for (int n = 1; n <= 5; ++n) {
        const std::string donee = std::to_string(n);
        if (n <= 3) keys = keys + Lettered("80G_A" + donee, "ab") + Lettered("80G_B" + donee, "ab");
        keys = keys + Lettered("80G_C" + donee, "abc");
    }
    return keys;
}

// The keys of the annexures of the entries beyond the printed places, as
// the layouts name them ("#" the entry's number): the writers write them for
// returns with more properties, donees, activities or trade names than the
// samples hold.
const std::map<std::string, Keys> AnnexureKeys = {
    {"dsAnnexure_HP", Keys{"Entries", "Note", "#"} + Lettered("hp_#", "1234567abcdefghi")},
    {"dsAnnexure_80G", {"Entries", "NoteA", "NoteB", "NoteC", "Group#", "Donee#", "Name#", "PAN#", "Amount#"}},
    {"dsAnnexure_NOB", {"Entries", "Note", "Activity#", "Code#", "TradeName#"}},
    {"dsAnnexure_S", {"Entries", "Note", "#", "Employer#", "PAN#", "s1_#", "s2_#", "s3_#", "s4_#", "s5_#", "s6_#"}},
    {"dsAnnexure_DDT", {"Entries", "Note", "#", "ddt_1_#", "ddt_2a_#", "ddt_2b_#", "ddt_3_#", "ddt_4a_#", "ddt_4b_#",
                        "ddt_4c_#", "ddt_4d_#", "ddt_5_#", "ddt_6_#"}},
    {"dsAnnexure_SUB", {"Entries", "Note", "#", "hs_hcom1_#", "hs_hcom2_#", "hs_hcom3_#"}},
    {"dsAnnexure_10A", {"Entries", "Note", "Item#", "Undertaking#", "Amount#"}},
    {"dsAnnexure_10AA", {"Entries", "Note", "Undertaking#", "Amount#"}},
    {"dsAnnexure_10B", {"Entries", "Note", "Undertaking#", "Amount#"}},
    {"dsAnnexure_10BA", {"Entries", "Note", "Undertaking#", "Amount#"}},
};

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values, which it does not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a layout binds: data set names of data bands, fields of text objects and group conditions,
// check-box fields, and the names of page and row-style hooks. The sets drop duplicates; the
// vectors keep one entry per binding.
struct Bindings {
    std::set<std::string> dataSets;
    std::vector<FieldRef> fields;
    std::vector<FieldRef> checks;
    std::set<std::string> pageHooks;
    std::set<std::string> rowHooks;
};

// A page's bands, and with intoSubreports the pages of its subreports too.
void CollectBand(const engine::Band& band, Bindings& b, bool intoSubreports);

// With intoSubreports false, subreport objects are skipped entirely, so only this page's own bands
// count. When true, CollectBand recurses with the default true, so nested subreports are gathered
// as well.
void CollectPage(const engine::Page& page, Bindings& b, bool intoSubreports = true)
{
    if (!page.afterPrintHook.empty()) b.pageHooks.insert(page.afterPrintHook);
    if (page.title) CollectBand(*page.title, b, intoSubreports);
    if (page.pageFooter) CollectBand(*page.pageFooter, b, intoSubreports);
    for (const engine::DataBand& d : page.dataBands) {
        if (!d.dataSet.empty()) b.dataSets.insert(d.dataSet);
        if (!d.rowStyleHook.empty()) b.rowHooks.insert(d.rowStyleHook);
        CollectBand(d, b, intoSubreports);
        for (const auto* part : {&d.header, &d.footer})
            if (*part) CollectBand(**part, b, intoSubreports);
        for (const engine::GroupBands& g : d.groups) {
            // A group's condition is counted as a printed field, so it too must be a key that some
            // writer writes.
            b.fields.push_back(g.condition);
            for (const auto* part : {&g.header, &g.footer})
                if (*part) CollectBand(**part, b, intoSubreports);
        }
    }
}

void CollectBand(const engine::Band& band, Bindings& b, bool intoSubreports)
{
    for (const engine::LayoutObject& o : band.objects) {
        // A text object may bind a field directly and also name fields inside its text expression;
        // both are gathered.
        if (const auto* t = std::get_if<engine::TextObject>(&o)) {
            if (t->field) b.fields.push_back(*t->field);
            for (const FieldRef& f : engine::FieldReferences(t->text)) b.fields.push_back(f);
        } else if (const auto* c = std::get_if<engine::CheckObject>(&o)) {
            b.checks.push_back(c->field);
        } else if (const auto* s = std::get_if<engine::SubreportObject>(&o); s && intoSubreports) {
            CollectPage(*s->page, b);
        }
    }
}

// The page and, inside its bands, the pages of its subreports.
void ForEachDesignPage(const engine::Page& page, const std::function<void(const engine::Page&)>& visit)
{
    // The page is visited before its subreports, so parents come before the pages nested in them.
    visit(page);
    auto inside = [&](const engine::Band& band) {
        for (const engine::LayoutObject& o : band.objects)
            if (const auto* s = std::get_if<engine::SubreportObject>(&o)) ForEachDesignPage(*s->page, visit);
    };
    if (page.title) inside(*page.title);
    if (page.pageFooter) inside(*page.pageFooter);
    for (const engine::DataBand& d : page.dataBands) {
        inside(d);
        for (const auto* part : {&d.header, &d.footer})
            if (*part) inside(**part);
        for (const engine::GroupBands& g : d.groups)
            for (const auto* part : {&g.header, &g.footer})
                if (*part) inside(**part);
    }
}

// The data set must match exactly, while the field matches ignoring case, so a key "Hp_11" finds a
// layout field "hp_11".
bool Holds(const std::vector<FieldRef>& refs, const std::string& dataSet, const std::string& key)
{
    return std::any_of(refs.begin(), refs.end(),
                       [&](const FieldRef& f) { return f.dataSet == dataSet && Lower(f.field) == Lower(key); });
}

// The keys a sample's extraction writes, by data set, in small letters.
std::map<std::string, std::set<std::string>> WrittenKeys(const ReportEntry& form,
                                                         const std::string& dataText)
{
    // Every data set the report has gets an entry, even when no section of the data file matches
    // it, so the map holds empty sets for such data sets.
    std::map<std::string, std::set<std::string>> keys;
    const test::DataFile data = test::DataFileOf(dataText);
    const std::vector<std::string> sections = data.Sections();
    for (const reports::DataSetRow& row : reports::DataSetTable()) {
        if (!reports::HasDataSet(form, row)) continue;
        std::set<std::string>& set = keys[std::string(row.name)];
        for (const std::string& section : sections) {
            // A Single data set reads the one section whose name equals its section, ignoring
            // case.
            const bool single = row.kind == reports::DataSetKind::Single && Lower(section) == Lower(std::string(row.section));
            // A List data set reads every section made of its section name followed by at least
            // one digit. With section Schedule_HP, this matches Schedule_HP1 and Schedule_HP12 but
            // neither Schedule_HP nor Schedule_HPx. Entries data sets match neither case and stay
            // empty here.
            const bool listRow = row.kind == reports::DataSetKind::List
                                 && Lower(section).starts_with(Lower(std::string(row.section)))
                                 && section.size() > row.section.size()
                                 && std::all_of(section.begin() + row.section.size(), section.end(), ::isdigit);
            if (single || listRow)
                for (const std::string& key : data.Keys(section)) set.insert(Lower(key));
        }
    }
    return keys;
}

} // namespace

// Bindings are gathered per design page without descending into subreports, since
// ForEachDesignPage visits each subreport page on its own. Pages sharing a name merge into one
// entry.
std::vector<std::string> UnprintedKeys(const engine::Report& report, const std::vector<PagePrints>& listed)
{
    std::map<std::string, Bindings> byPage;
    for (const auto& top : report.pages)
        ForEachDesignPage(*top, [&](const engine::Page& page) { CollectPage(page, byPage[page.name], false); });
    std::vector<std::string> problems;
    for (const PagePrints& p : listed) {
        const auto page = byPage.find(p.page);
        // An unknown page yields one problem, and its listed keys are not checked.
        if (page == byPage.end()) {
            problems.push_back("the layout has no design page " + p.page);
            continue;
        }
        for (const std::string& key : p.fields)
            if (!Holds(page->second.fields, p.dataSet, key))
                problems.push_back(p.page + " does not print " + p.dataSet + ".\"" + key + "\"");
        for (const std::string& key : p.checks)
            if (!Holds(page->second.checks, p.dataSet, key))
                problems.push_back(p.page + " has no check box for " + p.dataSet + ".\"" + key + "\"");
    }
    return problems;
}

// Unlike UnprintedKeys, this gathers fields from every page, including those inside subreports,
// into one list.
std::vector<FieldRef> PrintedFields(const engine::Report& report)
{
    Bindings b;
    for (const auto& page : report.pages) CollectPage(*page, b);
    return b.fields;
}

bool IsFragmentFile(const std::string& path)
{
    pugi::xml_document doc;
    // A file that fails to parse counts as no fragment file; otherwise its root element must be
    // named fragments.
    return doc.load_file(path.c_str()) && std::string_view(doc.document_element().name()) == "fragments";
}

std::vector<std::pair<std::string, std::string>> BoundValues(const PrintedReturn& printed)
{
    const ReportEntry* form = printed.choice.entry;
    // A return printed without a report entry has no bound values.
    if (!form) return {};
    const engine::Report layout =
        reports::LoadFormLayout(QDir(reports::LayoutsFolder()).filePath(QString::fromStdString(printed.layoutFile)));
    std::vector<std::pair<std::string, std::string>> values;
    for (const engine::FieldRef& f : PrintedFields(layout)) {
        // This takes the first table row with the field's data set that the form has. A missing
        // row records a test failure, and that field is skipped.
        const auto row = std::find_if(reports::DataSetTable().begin(), reports::DataSetTable().end(),
                                      [&](const reports::DataSetRow& r) {
                                          return r.name == f.dataSet && reports::HasDataSet(*form, r);
                                      });
        EXPECT_NE(row, reports::DataSetTable().end()) << f.dataSet;
        if (row == reports::DataSetTable().end()) continue;
        const std::string section(row->section);
        const std::string name = f.dataSet + "." + f.field;
        // A Single data set gives at most one value per field; empty values are left out.
        if (row->kind == reports::DataSetKind::Single) {
            const std::string value = printed.data.Read(section, f.field);
            if (!value.empty()) values.emplace_back(name, value);
            continue;
        }
        if (row->kind == reports::DataSetKind::Entries) {
            // atoi yields 0 for a missing From, so the n > 0 test keeps the loop from running. For
            // field Name# with From 3 and To 4, keys Name3 and Name4 are read.
            const int from = std::atoi(printed.data.Read(section, "From").c_str());
            const int to = std::atoi(printed.data.Read(section, "To").c_str());
            for (int n = from; n > 0 && n <= to; ++n) {
                std::string key = f.field;
                if (const std::size_t at = key.find('#'); at != std::string::npos) key.replace(at, 1, std::to_string(n));
                // A field that is just "#" prints the entry number itself, so its value is the
                // number rather than a read key.
                const std::string value = key == std::to_string(n) ? key : printed.data.Read(section, key);
                if (!value.empty()) values.emplace_back(name + " entry " + std::to_string(n), value);
            }
            continue;
        }
        // List rows are numbered from 1 and end at the first section, such as Schedule_HP3, whose
        // SrNo is empty.
        for (int n = 1; !printed.data.Read(section + std::to_string(n), "SrNo").empty(); ++n) {
            const std::string value = printed.data.Read(section + std::to_string(n), f.field);
            if (!value.empty()) values.emplace_back(name + " row " + std::to_string(n), value);
        }
    }
    return values;
}

std::vector<std::string> ValuesNotInPdf(const PrintedReturn& printed)
{
    std::vector<std::string> missing;
    // The value must appear with a space on each side within pdfWords. A value of several words
    // matches only when its words are separated there by single spaces.
    for (const auto& [field, value] : BoundValues(printed))
        if (printed.pdfWords.find(" " + value + " ") == std::string::npos)
            missing.push_back(field + " = \"" + value + "\"");
    return missing;
}

PageBindings BindingsOf(const engine::Page& page)
{
    Bindings b;
    CollectPage(page, b);
    // Subreport pages are included, so the result covers everything the page prints.
    return {b.fields, b.checks};
}

namespace {

// The data sets and hooks that a layout names and its report has not.
std::vector<std::string> UnknownDataSetsAndHooks(const Bindings& b, const ReportEntry& report)
{
    std::vector<std::string> problems;
    std::set<std::string> dataSets;
    // Form number 0 is the acknowledgement, whose only data set is dsMain. Other reports take
    // their data set names from a ReturnReportForm built for the entry.
    if (report.FormNo() == 0) {
        dataSets.insert("dsMain");
    } else {
        reports::ReturnReportForm returnForm(report, "");
        for (const auto& [name, set] : returnForm.DataSets()) dataSets.insert(name);
    }
    for (const std::string& ds : b.dataSets)
        if (!dataSets.count(ds))
            problems.push_back("the report of " + std::string(report.layoutFile) + " has no data set " + ds);
    const engine::Hooks hooks = reports::ReportHooks();
    for (const std::string& h : b.pageHooks)
        if (!hooks.page.count(h)) problems.push_back("no page hook " + h);
    for (const std::string& h : b.rowHooks)
        if (!hooks.rowStyle.count(h)) problems.push_back("no row-style hook " + h);
    return problems;
}

// The fields of an acknowledgement's layout that dsMain does not declare,
// and its check boxes: the acknowledgement has none.
std::vector<std::string> AcknowledgementProblems(const Bindings& b)
{
    std::vector<std::string> problems;
    // Field names are compared with their exact case, and the data set of each field is not looked
    // at.
    const auto& declared = reports::AcknowledgementForm::FieldNames();
    for (const FieldRef& f : b.fields)
        if (std::find(declared.begin(), declared.end(), f.field) == declared.end())
            problems.push_back("dsMain declares no field " + f.field);
    if (!b.checks.empty()) problems.push_back("the acknowledgement has no check boxes");
    return problems;
}

// What the sample returns of a report form write: the keys of each data set
// in small letters, with those that its layouts may bind though no sample
// writes them, and the data files.
struct SampleKeys {
    // Keys in small letters per data set: those written by the samples, plus those added from the
    // tables.
    std::map<std::string, std::set<std::string>> known;
    // Parsed data file of each sample, used to check what check boxes are written.
    std::vector<IniFile> dataFiles;
    std::string unprinted; // a sample that does not print
};

// Each sample is browsed and printed in its own temporary folder. A non-empty result from Browse
// or PrintForm counts as failure and stops at that sample with unprinted set. The caller then
// reports only that sample.
SampleKeys KeysOfSamples(const ReportEntry& report, const FormSamples& samples)
{
    SampleKeys keys;
    for (const char* sample : samples.samples) {
        TempFolder folder;
        ReturnSession session(SessionSettings{folder.WithSeparator(), [](const ReportChoice&) {}});
        if (!session.Browse(SamplePath(sample)).empty() || !session.PrintForm().empty()) {
            keys.unprinted = sample;
            return keys;
        }
        // The data file the print wrote is named by the report's dataFile, inside the sample's
        // folder.
        const std::string dataText = ReadText((folder.Path() / std::string(report.dataFile)).string());
        // merge moves the written keys into known, so each data set's keys from all samples
        // collect into one set.
        for (auto& [dataSet, written] : WrittenKeys(report, dataText)) keys.known[dataSet].merge(written);
        keys.dataFiles.push_back(IniFile::Parse(dataText));
    }
    for (const NeverWritten& n : NeverWrittenKeys)
        if (n.form.Has(report))
            for (const std::string& key : n.keys) keys.known[n.dataSet].insert(Lower(key));
    // Only forms 4 to 6 have the deduction slots.
    if (report.FormNo() >= 4 && report.FormNo() <= 6)
        for (const std::string& key : DeductionListSlots()) keys.known["dsSchedule_10A"].insert(Lower(key));
    // Annexure keys are added for every form, with "#" kept as written, which matches layout
    // fields such as Name#.
    for (const auto& [dataSet, annexureKeys] : AnnexureKeys)
        for (const std::string& key : annexureKeys) keys.known[dataSet].insert(Lower(key));
    // The receipt of the original return is written for revised returns only.
    keys.known["dsPartA_Gen"].insert("fs_originalreceipt");
    return keys;
}

// Whether a check box's key is written "1" or "0" in every data file: of a
// single record, or of every entry of an annexure.
bool WrittenAsBoolean(const FieldRef& check, const std::vector<IniFile>& dataFiles)
{
    // Only Single and Entries rows are considered, and the last matching row in the table wins. A
    // check box with no such row fails.
    const reports::DataSetRow* row = nullptr;
    for (const reports::DataSetRow& r : reports::DataSetTable())
        if (r.name == check.dataSet && r.kind != reports::DataSetKind::List) row = &r;
    // An empty list of data files passes whenever a row is found.
    return row && std::all_of(dataFiles.begin(), dataFiles.end(), [&](const IniFile& data) {
        if (row->kind == reports::DataSetKind::Single) {
            const std::string value = data.Read(std::string(row->section), check.field);
            // A Single check box needs exactly "1" or "0" in every file; an empty or missing value
            // fails.
            return value == "1" || value == "0";
        }
        const std::string section(row->section);
        const int to = std::atoi(data.Read(section, "To").c_str());
        // Every entry from From to To must hold "1" or "0". An annexure with no entries passes. A
        // field without "#" fails as soon as there is an entry.
        for (int n = std::atoi(data.Read(section, "From").c_str()); n > 0 && n <= to; ++n) {
            std::string key = check.field;
            if (key.find('#') == std::string::npos) return false;
            key.replace(key.find('#'), 1, std::to_string(n));
            if (const std::string value = data.Read(section, key); value != "1" && value != "0") return false;
        }
        return true;
    });
}

// A check box in the rows of a list that no writer of the report's form
// fills never prints.
bool NeverPrinted(const FieldRef& check, const ReportEntry& report)
{
    // The key must be in this form's never-written list with its exact case, and its data set must
    // be a List in the table.
    return std::any_of(NeverWrittenKeys.begin(), NeverWrittenKeys.end(), [&](const NeverWritten& n) {
        return n.form.Has(report) && check.dataSet == n.dataSet
               && std::find(n.keys.begin(), n.keys.end(), check.field) != n.keys.end()
               && std::any_of(reports::DataSetTable().begin(), reports::DataSetTable().end(), [&](const auto& r) {
                      return r.name == check.dataSet && r.kind == reports::DataSetKind::List;
                  });
    });
}

// The fields that no writer of the report's form writes, and the check
// boxes bound to keys not written "1" or "0".
std::vector<std::string> UnwrittenKeys(const Bindings& b, const ReportEntry& report, const SampleKeys& keys)
{
    std::vector<std::string> problems;
    const std::string of = " of the report of " + std::string(report.layoutFile);
    for (const FieldRef& f : b.fields) {
        const auto known = keys.known.find(f.dataSet);
        // A field passes when the known keys of its data set contain its name in small letters.
        if (known == keys.known.end() || !known->second.count(Lower(f.field)))
            problems.push_back(f.dataSet + ".\"" + f.field + "\" is written by no writer" + of);
    }
    for (const FieldRef& c : b.checks)
        if (!NeverPrinted(c, report) && !WrittenAsBoolean(c, keys.dataFiles))
            problems.push_back("the check box " + c.dataSet + ".\"" + c.field + "\" is bound to a key not written 1 or 0");
    return problems;
}

} // namespace

std::vector<std::string> LayoutProblems(const std::string& layoutPath, const std::string& reportLayout)
{
    // An unknown layout name or a layout that fails to load yields just that one problem.
    const ReportEntry* report = ReportWithLayout(reportLayout);
    if (!report) return {"no report has the layout " + reportLayout};
    engine::Report layout;
    try {
        layout = reports::LoadFormLayout(QString::fromStdString(layoutPath));
    } catch (const engine::LayoutError& error) {
        return {error.what()};
    }
    Bindings b;
    for (const auto& page : layout.pages) CollectPage(*page, b);
    // Data sets named only by fields and check boxes, for example inside text expressions, are
    // added so that they are checked for existence too.
    for (const FieldRef& f : b.fields) b.dataSets.insert(f.dataSet);
    for (const FieldRef& f : b.checks) b.dataSets.insert(f.dataSet);

    std::vector<PagePrints> listed;
    // Listed pages are matched by file name alone, so the folder of layoutPath does not matter.
    const std::string fileName = std::filesystem::path(layoutPath).filename().string();
    for (const PagePrints& p : PagesPrint())
        if (p.layoutFile == fileName) listed.push_back(p);
    std::vector<std::string> problems = UnprintedKeys(layout, listed);
    auto add = [&](std::vector<std::string> more) { problems.insert(problems.end(), more.begin(), more.end()); };
    add(UnknownDataSetsAndHooks(b, *report));
    // The acknowledgement has no samples; its fields are checked against the names dsMain declares
    // instead.
    if (report->FormNo() == 0) {
        add(AcknowledgementProblems(b));
        return problems;
    }
    const auto samples =
        std::find_if(Samples.begin(), Samples.end(), [&](const FormSamples& s) { return s.form.Has(*report); });
    // Forms without samples keep only the structural problems.
    if (samples == Samples.end()) return problems;
    const SampleKeys keys = KeysOfSamples(*report, *samples);
    // A sample that fails to print replaces every other problem found.
    if (!keys.unprinted.empty()) return {"the sample " + keys.unprinted + " did not print"};
    add(UnwrittenKeys(b, *report, keys));
    return problems;
}

// //element selects every element of that name at any depth. An element without the attribute adds
// an empty string. A file that fails to load records a test failure and yields an empty set.
std::set<std::string> AttributeValues(const std::string& path, const char* element, const char* attribute)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::set<std::string> values;
    for (const pugi::xpath_node& n : doc.select_nodes((std::string("//") + element).c_str()))
        values.insert(n.node().attribute(attribute).value());
    return values;
}

} // namespace pelmora::test

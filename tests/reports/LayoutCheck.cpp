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

// Sample returns whose extraction shows which keys a form's data file holds.
struct FormSamples {
    const char* formClass;
    std::vector<const char*> samples;
};
const std::vector<FormSamples> Samples = {
    {"TFormITR1", {"ITR1-2009.xml"}},
    {"TFormITR1_2010", {"ITR1-2010.xml", "ITR1-2010-revised.xml"}},
    {"TFormITR2", {"ITR2-2008.xml", "ITR2-2009.xml"}},
    {"TFormITR2_2010", {"ITR2-2010.xml"}},
    {"TFormITR3", {"ITR3-2008.xml", "ITR3-2009.xml"}},
    {"TFormITR3_2010", {"ITR3-2010.xml"}},
    {"TFormITR4", {"ITR4-2008.xml", "ITR4-2009.xml"}},
    {"TFormITR4_2010", {"ITR4-2010.xml"}},
    {"TFormITR5", {"ITR5-2009.xml"}},
    {"TFormITR5_2010", {"ITR5-2010.xml"}},
    {"TFormITR6", {"ITR6-2008.xml", "ITR6-2009.xml"}},
    {"TFormITR6_2010", {"ITR6-2010.xml"}},
    {"TFormITR8", {"ITR8-2009.xml"}},
};

const std::vector<std::string> HousePropertyRowKeys = {"SrNo",  "hp_11", "hp_12", "hp_13", "hp_14", "hp_15", "hp_16",
                                                       "hp_17", "hp_1a", "hp_1b", "hp_1c", "hp_1d", "hp_1e", "hp_1f",
                                                       "hp_1g", "hp_1h", "hp_1i"};
const std::vector<std::string> SalaryDetailKeys = {"SrNo", "Description", "Amount1", "Amount2", "Amount3", "Amount4", "LineID"};
const std::vector<std::string> ProfitLossDetailKeys = {"SrNo", "GroupName", "Description", "Amount"};

// Keys that layouts bind and that no writer writes; they print empty.
struct NeverWritten {
    const char* formClass;
    const char* dataSet;
    std::vector<std::string> keys;
};
const std::vector<NeverWritten> NeverWrittenKeys = {
    {"TFormITR1", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR1", "dsSchedule_S",
     {"SrNo", "emp_nm1", "emp_add1", "emp_city", "emp_state", "emp_pin", "emp_pan", "s1", "s2", "s3", "s4", "s5", "s6"}},
    {"TFormITR1_2010", "dsPartA_Gen", {"Last1", "Last2"}},
    // The closing lines and the house-property rows of the 2008/2009 frame.
    {"TFormITR2", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR2", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR3", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR3", "dsSchedule_HP1", HousePropertyRowKeys},
    // Lists of the frame of the 2010 layouts that no writer fills.
    {"TFormITR2_2010", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR2_2010", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR2_2010", "dsDetail", SalaryDetailKeys},
    {"TFormITR3_2010", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR3_2010", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR3_2010", "dsDetail", SalaryDetailKeys},
    {"TFormITR6", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR6", "dsSchedule_HP1", HousePropertyRowKeys},
    // The former name of the company, which the extraction does not read.
    {"TFormITR6_2010", "dsPartA_Gen", {"Last1", "Last2", "pi_oName"}},
    {"TFormITR6_2010", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR6_2010", "dsSchedule_PNL1", ProfitLossDetailKeys},
    {"TFormITR4", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR4", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR4_2010", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR4_2010", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR4_2010", "dsDetail", SalaryDetailKeys},
    {"TFormITR4_2010", "dsSchedule_PNL1", ProfitLossDetailKeys},
    {"TFormITR5", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR5", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR5_2010", "dsPartA_Gen", {"Last1", "Last2"}},
    {"TFormITR5_2010", "dsSchedule_HP1", HousePropertyRowKeys},
    {"TFormITR5_2010", "dsSchedule_PNL1", ProfitLossDetailKeys},
    {"TFormITR8", "dsPartA_Gen", {"Last1", "Last2"}},
};

// The slots of the undertaking and donee lists of ITR-4 to ITR-6
// ("SCHEDULE-10A") that the writer fills when a return holds that many
// undertakings or donees, more than the samples hold.
Keys DeductionListSlots()
{
    Keys keys = Lettered("10a_1", "abcde") + Lettered("10aa_1", "abc") + Lettered("10b_1", "abcde")
                + Lettered("10ba_1", "abcde");
    for (const char* list : {"10a_2", "10a_3", "10a_4", "10a_5"}) keys = keys + Lettered(list, "abc");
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
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Bindings {
    std::set<std::string> dataSets;
    std::vector<FieldRef> fields;
    std::vector<FieldRef> checks;
    std::set<std::string> pageHooks;
    std::set<std::string> rowHooks;
};

// A page's bands, and with intoSubreports the pages of its subreports too.
void CollectBand(const engine::Band& band, Bindings& b, bool intoSubreports);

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
            b.fields.push_back(g.condition);
            for (const auto* part : {&g.header, &g.footer})
                if (*part) CollectBand(**part, b, intoSubreports);
        }
    }
}

void CollectBand(const engine::Band& band, Bindings& b, bool intoSubreports)
{
    for (const engine::LayoutObject& o : band.objects) {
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

bool Holds(const std::vector<FieldRef>& refs, const std::string& dataSet, const std::string& key)
{
    return std::any_of(refs.begin(), refs.end(),
                       [&](const FieldRef& f) { return f.dataSet == dataSet && Lower(f.field) == Lower(key); });
}

// The keys a sample's extraction writes, by data set, in small letters.
std::map<std::string, std::set<std::string>> WrittenKeys(const ReportEntry& form,
                                                         const std::string& dataText)
{
    std::map<std::string, std::set<std::string>> keys;
    const test::DataFile data = test::DataFileOf(dataText);
    const std::vector<std::string> sections = data.Sections();
    for (const reports::DataSetRow& row : reports::DataSetTable()) {
        if (!reports::HasDataSet(form, row)) continue;
        std::set<std::string>& set = keys[std::string(row.name)];
        for (const std::string& section : sections) {
            const bool single = row.kind == reports::DataSetKind::Single && Lower(section) == Lower(std::string(row.section));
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

std::vector<std::string> UnprintedKeys(const engine::Report& report, const std::vector<PagePrints>& listed)
{
    std::map<std::string, Bindings> byPage;
    for (const auto& top : report.pages)
        ForEachDesignPage(*top, [&](const engine::Page& page) { CollectPage(page, byPage[page.name], false); });
    std::vector<std::string> problems;
    for (const PagePrints& p : listed) {
        const auto page = byPage.find(p.page);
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

std::vector<FieldRef> PrintedFields(const engine::Report& report)
{
    Bindings b;
    for (const auto& page : report.pages) CollectPage(*page, b);
    return b.fields;
}

bool IsFragmentFile(const std::string& path)
{
    pugi::xml_document doc;
    return doc.load_file(path.c_str()) && std::string_view(doc.document_element().name()) == "fragments";
}

std::vector<std::pair<std::string, std::string>> BoundValues(const PrintedReturn& printed)
{
    const ReportEntry* form = printed.choice.entry;
    if (!form) return {};
    const engine::Report layout =
        reports::LoadFormLayout(QDir(reports::LayoutsFolder()).filePath(QString::fromStdString(printed.layoutFile)));
    std::vector<std::pair<std::string, std::string>> values;
    for (const engine::FieldRef& f : PrintedFields(layout)) {
        const auto row = std::find_if(reports::DataSetTable().begin(), reports::DataSetTable().end(),
                                      [&](const reports::DataSetRow& r) {
                                          return r.name == f.dataSet && reports::HasDataSet(*form, r);
                                      });
        EXPECT_NE(row, reports::DataSetTable().end()) << f.dataSet;
        if (row == reports::DataSetTable().end()) continue;
        const std::string section(row->section);
        const std::string name = f.dataSet + "." + f.field;
        if (row->kind == reports::DataSetKind::Single) {
            const std::string value = printed.data.Read(section, f.field);
            if (!value.empty()) values.emplace_back(name, value);
            continue;
        }
        if (row->kind == reports::DataSetKind::Entries) {
            const int from = std::atoi(printed.data.Read(section, "From").c_str());
            const int to = std::atoi(printed.data.Read(section, "To").c_str());
            for (int n = from; n > 0 && n <= to; ++n) {
                std::string key = f.field;
                if (const std::size_t at = key.find('#'); at != std::string::npos) key.replace(at, 1, std::to_string(n));
                const std::string value = key == std::to_string(n) ? key : printed.data.Read(section, key);
                if (!value.empty()) values.emplace_back(name + " entry " + std::to_string(n), value);
            }
            continue;
        }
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
    for (const auto& [field, value] : BoundValues(printed))
        if (printed.pdfWords.find(" " + value + " ") == std::string::npos)
            missing.push_back(field + " = \"" + value + "\"");
    return missing;
}

PageBindings BindingsOf(const engine::Page& page)
{
    Bindings b;
    CollectPage(page, b);
    return {b.fields, b.checks};
}

std::vector<std::string> LayoutProblems(const std::string& layoutPath, const std::string& formClass)
{
    std::vector<std::string> problems;
    const ReportEntry* form = FirstReportOf(formClass);
    if (!form) return {"no report form " + formClass};
    engine::Report report;
    try {
        report = reports::LoadFormLayout(QString::fromStdString(layoutPath));
    } catch (const engine::LayoutError& error) {
        return {error.what()};
    }
    Bindings b;
    for (const auto& page : report.pages) CollectPage(*page, b);
    for (const FieldRef& f : b.fields) b.dataSets.insert(f.dataSet);

    std::vector<PagePrints> listed;
    const std::string fileName = std::filesystem::path(layoutPath).filename().string();
    for (const PagePrints& p : PagesPrint())
        if (p.layoutFile == fileName) listed.push_back(p);
    problems = UnprintedKeys(report, listed);
    for (const FieldRef& f : b.checks) b.dataSets.insert(f.dataSet);

    std::set<std::string> formDataSets;
    if (form->FormNo() == 0) {
        formDataSets.insert("dsMain");
    } else {
        reports::ReturnReportForm returnForm(*form, "");
        for (const auto& [name, set] : returnForm.DataSets()) formDataSets.insert(name);
    }
    for (const std::string& ds : b.dataSets)
        if (!formDataSets.count(ds)) problems.push_back("the data set " + ds + " is not one of " + formClass + "'s");

    const engine::Hooks hooks = reports::ReportHooks();
    for (const std::string& h : b.pageHooks)
        if (!hooks.page.count(h)) problems.push_back("no page hook " + h);
    for (const std::string& h : b.rowHooks)
        if (!hooks.rowStyle.count(h)) problems.push_back("no row-style hook " + h);

    if (form->FormNo() == 0) {
        const auto& declared = reports::AcknowledgementForm::FieldNames();
        for (const FieldRef& f : b.fields)
            if (std::find(declared.begin(), declared.end(), f.field) == declared.end())
                problems.push_back("dsMain declares no field " + f.field);
        if (!b.checks.empty()) problems.push_back("the acknowledgement has no check boxes");
        return problems;
    }

    const auto samples = std::find_if(Samples.begin(), Samples.end(),
                                      [&](const FormSamples& s) { return formClass == s.formClass; });
    if (samples == Samples.end()) return problems;
    std::map<std::string, std::set<std::string>> known;
    std::vector<IniFile> dataFiles;
    for (const char* sample : samples->samples) {
        TempFolder folder;
        ReturnSession session(SessionSettings{folder.WithSeparator(), [](const ReportChoice&) {}});
        if (!session.Browse(SamplePath(sample)).empty() || !session.PrintForm().empty())
            return {"the sample " + std::string(sample) + " did not print"};
        const std::string dataText = ReadText((folder.Path() / std::string(form->dataFile)).string());
        for (auto& [dataSet, keys] : WrittenKeys(*form, dataText)) known[dataSet].merge(keys);
        dataFiles.push_back(IniFile::Parse(dataText));
    }
    for (const NeverWritten& n : NeverWrittenKeys)
        if (formClass == n.formClass)
            for (const std::string& key : n.keys) known[n.dataSet].insert(Lower(key));
    if (form->FormNo() >= 4 && form->FormNo() <= 6)
        for (const std::string& key : DeductionListSlots()) known["dsSchedule_10A"].insert(Lower(key));
    for (const auto& [dataSet, keys] : AnnexureKeys)
        for (const std::string& key : keys) known[dataSet].insert(Lower(key));
    // The receipt of the original return is written for revised returns only.
    known["dsPartA_Gen"].insert("fs_originalreceipt");

    for (const FieldRef& f : b.fields)
        if (!known[f.dataSet].count(Lower(f.field)))
            problems.push_back(f.dataSet + ".\"" + f.field + "\" is written by no writer of " + formClass);
    for (const FieldRef& c : b.checks) {
        const reports::DataSetRow* row = nullptr;
        for (const reports::DataSetRow& r : reports::DataSetTable())
            if (r.name == c.dataSet && r.kind != reports::DataSetKind::List) row = &r;
        // A check box in the rows of a list that no writer fills never prints.
        const bool neverPrinted = std::any_of(NeverWrittenKeys.begin(), NeverWrittenKeys.end(), [&](const NeverWritten& n) {
            return formClass == n.formClass && c.dataSet == n.dataSet
                   && std::find(n.keys.begin(), n.keys.end(), c.field) != n.keys.end()
                   && std::any_of(reports::DataSetTable().begin(), reports::DataSetTable().end(), [&](const auto& r) {
                          return r.name == c.dataSet && r.kind == reports::DataSetKind::List;
                      });
        });
        if (neverPrinted) continue;
        const bool writtenAsBoolean = row && std::all_of(dataFiles.begin(), dataFiles.end(), [&](const IniFile& data) {
            if (row->kind == reports::DataSetKind::Single) {
                const std::string value = data.Read(std::string(row->section), c.field);
                return value == "1" || value == "0";
            }
            // Every entry of an annexure that a sample writes.
            const std::string section(row->section);
            const int to = std::atoi(data.Read(section, "To").c_str());
            for (int n = std::atoi(data.Read(section, "From").c_str()); n > 0 && n <= to; ++n) {
                std::string key = c.field;
                if (key.find('#') == std::string::npos) return false;
                key.replace(key.find('#'), 1, std::to_string(n));
                if (const std::string value = data.Read(section, key); value != "1" && value != "0") return false;
            }
            return true;
        });
        if (!writtenAsBoolean)
            problems.push_back("the check box " + c.dataSet + ".\"" + c.field + "\" is bound to a key not written 1 or 0");
    }
    return problems;
}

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

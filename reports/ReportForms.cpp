#include "reports/ReportForms.h"

namespace pelmora::reports {

namespace {

using engine::ZoomMode;
constexpr ZoomMode width = ZoomMode::PageWidth;
constexpr ZoomMode plain = ZoomMode::None;
constexpr bool edit = true;
constexpr bool noEdit = false;
constexpr ReportEntry unused{};

constexpr ReportFormEntry Forms[] = {
    // form class               data file     form 2010   reports: name, layout file, zoom, editing
    {"TFormITR1",               "ITR1.WIN",   1, false, {{{"frxReport1", "ITR1.xml", {width, edit}}, unused}}},
    {"TFormITR2",               "ITR2.WIN",   2, false, {{{"frxReport2", "ITR2.xml", {width, edit}}, unused}}},
    {"TFormITR3",               "ITR3.WIN",   3, false, {{{"frxReport3", "ITR3.xml", {width, edit}}, unused}}},
    {"TFormITR4",               "ITR4.WIN",   4, false, {{{"frxReport", "ITR4-2008.xml", {width, edit}},
                                                          {"frxReport_2009_2010", "ITR4-2009.xml", {plain, noEdit}}}}},
    {"TFormITR5",               "ITR5.WIN",   5, false, {{{"frxReport", "ITR5-2008.xml", {width, edit}},
                                                          {"frxReport_2009_2010", "ITR5-2009.xml", {plain, noEdit}}}}},
    {"TFormITR6",               "ITR6.WIN",   6, false, {{{"frxReport", "ITR6-2008.xml", {width, noEdit}},
                                                          {"frxReport_2009_2010", "ITR6-2009.xml", {plain, noEdit}}}}},
    {"TFormITR8",               "ITR8.WIN",   8, false, {{{"frxReport8", "ITR8.xml", {width, edit}}, unused}}},
    {"TFormITR1_2010",          "sITR1.WIN",  1, true,  {{{"frxReport1", "ITR1-2010.xml", {width, edit}}, unused}}},
    {"TFormITR2_2010",          "ITR2.WIN",   2, true,  {{{"frxReport1", "ITR2-2010.xml", {width, edit}}, unused}}},
    {"TFormITR3_2010",          "ITR3.WIN",   3, true,  {{{"frxReport1", "ITR3-2010.xml", {width, edit}}, unused}}},
    {"TFormITR4_2010",          "ITR4.WIN",   4, true,  {{{"frxReport1", "ITR4-2010.xml", {plain, noEdit}}, unused}}},
    {"TFormITR5_2010",          "ITR5.WIN",   5, true,  {{{"frxReport1", "ITR5-2010.xml", {plain, noEdit}}, unused}}},
    {"TFormITR6_2010",          "ITR6.WIN",   6, true,  {{{"frxReport1", "ITR6-2010.xml", {plain, noEdit}}, unused}}},
    {"TFormNewAcknowledgement", "ACK.WIN",    0, false, {{{"frxReport1", "Acknowledgement.xml", {width, edit}},
                                                          {"frxReport2", "Acknowledgement-2010.xml", {width, edit}}}}},
};

} // namespace

std::span<const ReportFormEntry> ReportFormTable() { return Forms; }

const ReportFormEntry* FindReportForm(std::string_view formClass)
{
    for (const ReportFormEntry& f : Forms)
        if (f.formClass == formClass) return &f;
    return nullptr;
}

const ReportEntry* FindReport(const ReportFormEntry& form, std::string_view report)
{
    for (const ReportEntry& r : form.reports)
        if (!r.report.empty() && r.report == report) return &r;
    return nullptr;
}

} // namespace pelmora::reports

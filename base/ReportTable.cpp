#include "base/ReportTable.h"

namespace pelmora {

namespace {

// Fitted to the page width, with or without editing; without a zoom mode
// and without editing.
constexpr PreviewStart width{true, true};
constexpr PreviewStart widthNoEdit{true, false};
constexpr PreviewStart plain{false, false};

// Of one form name the entries of single years come before the one of
// every other year.
constexpr ReportEntry Entries[] = {
    // name     year  layout file                 data file    preview
    {"ITR1",    2010, "ITR1-2010.xml",            "sITR1.WIN", width},
    {"ITR1",    0,    "ITR1.xml",                 "ITR1.WIN",  width},
    {"ITR2",    2010, "ITR2-2010.xml",            "ITR2.WIN",  width},
    {"ITR2",    0,    "ITR2.xml",                 "ITR2.WIN",  width},
    {"ITR3",    2010, "ITR3-2010.xml",            "ITR3.WIN",  width},
    {"ITR3",    0,    "ITR3.xml",                 "ITR3.WIN",  width},
    {"ITR4",    2010, "ITR4-2010.xml",            "ITR4.WIN",  plain},
    {"ITR4",    2009, "ITR4-2009.xml",            "ITR4.WIN",  plain},
    {"ITR4",    0,    "ITR4-2008.xml",            "ITR4.WIN",  width},
    {"ITR5",    2010, "ITR5-2010.xml",            "ITR5.WIN",  plain},
    {"ITR5",    2009, "ITR5-2009.xml",            "ITR5.WIN",  plain},
    {"ITR5",    0,    "ITR5-2008.xml",            "ITR5.WIN",  width},
    {"ITR6",    2010, "ITR6-2010.xml",            "ITR6.WIN",  plain},
    {"ITR6",    2009, "ITR6-2009.xml",            "ITR6.WIN",  plain},
    {"ITR6",    0,    "ITR6-2008.xml",            "ITR6.WIN",  widthNoEdit},
    {"ITR8",    0,    "ITR8.xml",                 "ITR8.WIN",  width},
    {"ACK",     0,    "Acknowledgement.xml",      "ACK.WIN",   width},
    {"ACK2010", 0,    "Acknowledgement-2010.xml", "ACK.WIN",   width},
};

} // namespace

int ReportEntry::FormNo() const
{
    // "ITR" and the digit of the form.
    return formName.size() == 4 && formName.starts_with("ITR") ? formName[3] - '0' : 0;
}

std::span<const ReportEntry> ReportTable() { return Entries; }

const ReportEntry* FindReport(std::string_view formName, int assessYear)
{
    for (const ReportEntry& e : Entries)
        if (e.formName == formName && (e.assessYear == assessYear || e.assessYear == 0)) return &e;
    return nullptr;
}

} // namespace pelmora

#include "reports/DataSetTable.h"

namespace pelmora::reports {

namespace {

constexpr DataSetKind single = DataSetKind::Single;
constexpr DataSetKind list = DataSetKind::List;
constexpr DataSetKind entries = DataSetKind::Entries;
constexpr FormSet none{};

constexpr DataSetRow Rows[] = {
    // data set             kind    section or row prefix   AY 2008/2009 forms     AY-2010 forms
    {"dsPartA_Gen",         single, "PART-A-GEN",           {1, 2, 3, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6}},
    {"dsPartB",             single, "PART-B",               {1, 2, 3, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6}},
    {"dsPartA_BS",          single, "PART-A-BS",            {4, 5, 6},             {4, 5, 6}},
    {"dsPartA_PNL",         single, "PART-A-PNL",           {4, 5, 6},             {4, 5, 6}},
    {"dsPartA_OI",          single, "PART-A-OI",            {4, 5, 6},             {4, 5, 6}},
    {"dsPartA_QD",          single, "PART-A-QD",            {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_HP",       single, "SCHEDULE-HP",          {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsSchedule_CG",       single, "SCHEDULE-CG",          {2, 3},                {2, 3}},
    {"dsSchedule_VIA",      single, "SCHEDULE-VIA",         {2, 3},                {2, 3}},
    {"dsSchedule_CYLA",     single, "SCHEDULE-CYLA",        {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsSchedule_BP",       single, "SCHEDULE-BP",          {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_BP",       list,   "SCHEDULE-BP-",         {3},                   {3}},
    {"dsSchedule_DPM",      single, "SCHEDULE-DPM",         {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_ESR",      single, "SCHEDULE-ESR",         {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_10A",      single, "SCHEDULE-10A",         {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_MAT",      single, "SCHEDULE-MAT",         {6},                   {6}},
    {"dsSchedule_FBI",      single, "SCHEDULE-FBI",         {5, 6, 8},             {5, 6}},
    {"dsSchedule_S",        list,   "SCHEDULE-S-",          {1},                   none},
    {"dsSchedule_SPI",      list,   "SCHEDULE-SPI-",        {2, 3, 4},             {2, 3, 4}},
    {"dsSchedule_SI",       list,   "SCHEDULE-SI-",         {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsSchedule_IF",       list,   "SCHEDULE-IF-",         {3, 4},                {3, 4}},
    {"dsSchedule_IT",       list,   "SCHEDULE-IT-",         {1, 2, 3, 4, 5, 6},    {1, 2, 3, 4, 5, 6}},
    {"dsSchedule_TDS1",     list,   "SCHEDULE-TDS1-",       {1, 2, 3, 4},          {1, 2, 3, 4}},
    {"dsSchedule_TDS2",     list,   "SCHEDULE-TDS2-",       {1, 2, 3, 4, 5, 6},    {1, 2, 3, 4, 5, 6}},
    {"dsSchedule_TCS",      list,   "SCHEDULE-TCS-",        {4, 5, 6},             {4, 5, 6}},
    {"dsSchedule_HP1",      list,   "SCHEDULE-HP-",         {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsSchedule_FBT",      list,   "SCHEDULE-FBT-",        {5, 6, 8},             {5, 6}},
    {"dsSchedule_DDTP",     list,   "SCHEDULE-DDTP-",       {6},                   {6}},
    {"dsPartA_Partners",    list,   "PART-A-PARTNERS-",     {5},                   {5}},
    {"dsPartA_KeyPerson",   list,   "PART-A-KEYPERSON-",    {6},                   {6}},
    {"dsPartA_ShareHolder", list,   "PART-A-SHAREHOLDER-",  {6},                   {6}},
    {"dsDetail",            list,   "DETAIL-",              none,                  {2, 3, 4}},
    {"dsSchedule_PNL1",     list,   "PNLDTL-",              none,                  {4, 5, 6}},
    {"dsAnnexure_NOB",      entries, "ANNEXURE-NOB",        {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_HP",       entries, "ANNEXURE-HP",         {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsAnnexure_S",        entries, "ANNEXURE-S",          {2, 3, 4, 5, 6},       {2, 3, 4, 5, 6}},
    {"dsAnnexure_80G",      entries, "ANNEXURE-80G",        {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_10A",      entries, "ANNEXURE-10A",        {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_10AA",     entries, "ANNEXURE-10AA",       {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_10B",      entries, "ANNEXURE-10B",        {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_10BA",     entries, "ANNEXURE-10BA",       {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_DDT",      entries, "ANNEXURE-DDT",        {4, 5, 6},             {4, 5, 6}},
    {"dsAnnexure_SUB",      entries, "ANNEXURE-SUB",        {4, 5, 6},             {4, 5, 6}},
};

} // namespace

std::span<const DataSetRow> DataSetTable() { return Rows; }

bool HasDataSet(const ReportEntry& report, const DataSetRow& row)
{
    return (report.Of2010() ? row.forms2010 : row.earlierForms).Has(report.FormNo());
}

} // namespace pelmora::reports

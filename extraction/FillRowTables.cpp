#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

#include <string>
#include <string_view>

// Lists of the return written as row tables: one section per printed row,
// named by the table's base and the row number ("SCHEDULE-IT-1", ...), each
// with the serial number "SrNo" and the table's columns. An item whose
// address, city or bank branch is not blank is followed by a continuation
// row ("SrNo" "."), which takes a row number of its own, so later serial
// numbers skip it. A table without items may get one placeholder row.

namespace pelmora {

namespace {

enum class Placeholder {
    Always, // whenever no item row was written
    IfList, // only when the list element exists but holds no item
    Never,
};

// A continuation row: the column it fills, the text that decides whether it
// is written and the text it holds (the same paths, joined).
struct Continuation {
    const char* key = nullptr; // nullptr: the table has no continuation rows
    const char* source = nullptr;
    // Where the source is read instead when the row has no element of the
    // source's first name: the returns of 2009 keep a deductor's address
    // inside the deductor's details.
    const char* fallback = nullptr;
};

constexpr Continuation NoContinuation{};
constexpr Continuation AddressContinuation{"Name", "AddressDetail/AddrDetail|AddressDetail/CityOrTownOrDistrict",
                                           "EmployerOrDeductorOrCollectDetl"};
constexpr Continuation BranchContinuation{"Bank", "NameOfBankAndBranch/NameOfBranch"};
constexpr Continuation CityContinuation{"Address", "AddressDetail/CityOrTownOrDistrict"};

// An element name that depends on the form: the first entry whose forms hold
// the form number gives it.
struct NameOfForms {
    FormSet forms;
    const char* name;
};

struct RowTable {
    const char* base;
    NameOfForms list[2]; // the list element below the form element
    NameOfForms row[2];  // the row elements inside it
    KeyTable columns;
    Continuation continuation;
    Placeholder placeholder;
};

// The qualified name for the form, empty when the form has none.
std::string NameFor(const NameOfForms (&names)[2], int formNo)
{
    for (const NameOfForms& n : names)
        if (n.name && n.forms.Has(formNo)) return QualifiedName(n.name);
    return {};
}

std::string RowSection(const RowTable& table, int n) { return std::string(table.base) + "-" + std::to_string(n); }

// The element below which a row's continuation text is read.
XmlNode ContinuationNode(XmlNode item, const Continuation& continuation)
{
    if (!continuation.fallback) return item;
    const std::string_view source = continuation.source;
    if (FindChildNode(item, QualifiedName(source.substr(0, source.find('/'))))) return item;
    return FindPath(item, continuation.fallback);
}

void WriteRowTable(Extraction& x, const RowTable& table)
{
    int n = 0;
    const std::string listName = NameFor(table.list, x.FormNo());
    const std::string rowName = NameFor(table.row, x.FormNo());
    const XmlNode list = listName.empty() ? XmlNode{} : FindChildNode(x.FormNode(), listName);
    for (XmlNode item = list.first_child(); item; item = item.next_sibling()) {
        if (NodeName(item) != rowName) continue;
        ++n;
        const std::string section = RowSection(table, n);
        x.Write(section, "SrNo", std::to_string(n));
        WriteKeys(x, section, item, table.columns);
        if (!table.continuation.key) continue;
        const std::string more =
            ReadSource(ContinuationNode(item, table.continuation), table.continuation.source, RuleKind::Joined);
        if (TrimControls(more).empty()) continue;
        ++n;
        x.Write(RowSection(table, n), "SrNo", ".");
        x.Write(RowSection(table, n), table.continuation.key, more);
    }
    const bool placeholder =
        table.placeholder == Placeholder::Always || (table.placeholder == Placeholder::IfList && list);
    if (n == 0 && placeholder) x.Write(RowSection(table, 1), "SrNo", ".");
}

// Columns of each table, in write order after "SrNo".

constexpr KeyRow TDS1Columns[] = {
    {"TAN", "EmployerOrDeductorOrCollectDetl/TAN", text},
    {"UTN", "EmployerOrDeductorOrCollectDetl/UTN", text},
    {"Name", "EmployerOrDeductorOrCollectDetl/EmployerOrDeductorOrCollecterName", text},
    {"Income", "IncChrgSal", amount.AddTo(RunningTotal::TDS1Income)},
    {"Deduction", "DeductUnderChapVIA", amount.AddTo(RunningTotal::TDS1Deduction)},
    {"TaxPayable", "TaxPayIncluSurchEdnCes", amount.AddTo(RunningTotal::TDS1TaxPayable)},
    {"TaxDeposited", "TotalTDSSal", amount.AddTo(RunningTotal::TDS1TaxDeposited)},
    {"Balance", "TaxPayRefund", amount.AddTo(RunningTotal::TDS1Balance)},
};

constexpr KeyRow TDS2Columns[] = {
    {"TAN", "EmployerOrDeductorOrCollectDetl/TAN", text},
    {"UTN", "EmployerOrDeductorOrCollectDetl/UTN", text},
    {"Name", "EmployerOrDeductorOrCollectDetl/EmployerOrDeductorOrCollecterName", text},
    {"AmountPaid", "AmtPaid", amount.AddTo(RunningTotal::TDS2AmountPaid)},
    {"Date", "DatePayCred", date},
    {"TaxDeposited", "TotTDSOnAmtPaid", amount.AddTo(RunningTotal::TDS2TaxDeposited)},
    {"Balance", "ClaimOutOfTotTDSOnAmtPaid", amount.AddTo(RunningTotal::TDS2Balance)},
};

// The key "TDS" holds the collector's TAN.
constexpr KeyRow TCSColumns[] = {
    {"TDS", "EmployerOrDeductorOrCollectDetl/TAN", text},
    {"UTN", "EmployerOrDeductorOrCollectDetl/UTN", text},
    {"Name", "EmployerOrDeductorOrCollectDetl/EmployerOrDeductorOrCollecterName", text},
    {"Received", "AmtDebited", amount.AddTo(RunningTotal::TCSReceived)},
    {"Date", "DatePayDeb", date},
    {"TaxDeposited", "TotalTCS", amount.AddTo(RunningTotal::TCSTaxDeposited)},
    {"Balance", "AmtTCSClaimedThisYear", amount.AddTo(RunningTotal::TCSBalance)},
};

// Tax payments; the three tables differ only in the total of "Amount".
template <RunningTotal Total>
constexpr KeyRow TaxPaymentColumns[] = {
    {"Bank", "NameOfBankAndBranch/NameOfBank", text},
    {"BsrCode", "BSRCode", text},
    {"Date", "DateDep", date},
    {"ChallanNo", "SrlNoOfChaln", text},
    {"Amount", "Amt", amount.AddTo(Total)},
};

constexpr KeyRow SPIColumns[] = {
    {"Name", "SpecifiedPersonName", text},
    {"PAN", "PANofSpecPerson", text},
    {"Relation", "ReltnShip", text},
    {"NatureOfIncome", "NatureOfInc", text},
    {"Amount", "AmtIncluded", amount},
};

constexpr KeyRow SIColumns[] = {
    {"SectionCode", "SecCode", text},
    {"SpecialRate", "SplRatePercent", amount},
    {"Income", "SplRateInc", amount},
    {"Tax", "SplRateIncTax", amount.AddAfter(RunningTotal::SITax)},
};

constexpr KeyRow IFColumns[] = {
    {"FirmName", "FirmName", text},
    {"PAN", "FirmPAN", text},
    {"Percentage", "ProfitSharePercent", amount},
    {"Amount", "ProfitShareAmt", amount.AddAfter(RunningTotal::IFAmount)},
    {"Capital", "FirmCapBalOn31Mar", amount.AddAfter(RunningTotal::IFCapital)},
};

constexpr KeyRow BPColumns[] = {
    {"PAN", "FirmPAN", text},
    {"Salary", "FirmSalBonComRen", amount.AddAfter(RunningTotal::BPSalary)},
    {"Interest", "IntFirmCap", amount.AddAfter(RunningTotal::BPInterest)},
    {"Total", "TotalIncome", amount.AddAfter(RunningTotal::BPTotal)},
    {"Expenses", "Expenses", amount.AddAfter(RunningTotal::BPExpenses)},
    {"NetIncome", "NetIncome", amount.AddAfter(RunningTotal::BPNetIncome)},
};

constexpr KeyRow PartnerColumns[] = {
    {"Name", "PartnerOrMemberName", text},
    {"Address", "AddressDetail/AddrDetail", text},
    {"Percentage", "SharePercentage", text},
    {"PAN", "PAN", text},
};

constexpr KeyRow KeyPersonColumns[] = {
    {"Name", "PersonName", text},
    {"Designation", "Designation", text},
    {"Address", "AddressDetail/AddrDetail|AddressDetail/CityOrTownOrDistrict", joined},
    {"PAN", "KeyPerPAN", text},
};

constexpr KeyRow ShareholderColumns[] = {
    {"Name", "ShareHolderInfoName", text},
    {"Address", "AddressDetail/AddrDetail|AddressDetail/CityOrTownOrDistrict", joined},
    {"Percentage", "PercentageOfShare", text},
    {"PAN", "ShareHolderPAN", text},
};

constexpr FormSet ITR5And6{5, 6};

// Base, list element by form, row element by form, columns, continuation, placeholder.
const RowTable TDS1{"SCHEDULE-TDS1", {{{1}, "TDSonSalaries"}, {FormSet::Range(2, 4), "ScheduleTDS1"}},
                    {{AllForms, "TDSonSalary"}}, TDS1Columns, AddressContinuation, Placeholder::Always};
const RowTable TDS2{"SCHEDULE-TDS2", {{{1}, "TDSonOthThanSals"}, {FormSet::Range(2, 6), "ScheduleTDS2"}},
                    {{AllForms, "TDSonOthThanSal"}}, TDS2Columns, AddressContinuation, Placeholder::Always};
const RowTable TCS{"SCHEDULE-TCS", {{AllForms, "ScheduleTCS"}}, {{ITR5And6, "TCSDetails"}, {AllForms, "TCS"}},
                   TCSColumns, AddressContinuation, Placeholder::Always};
const RowTable IT{"SCHEDULE-IT", {{{1}, "TaxPayments"}, {FormSet::Range(2, 6), "ScheduleIT"}},
                  {{AllForms, "TaxPayment"}}, TaxPaymentColumns<RunningTotal::ITAmount>, BranchContinuation,
                  Placeholder::Always};
const RowTable SPI{"SCHEDULE-SPI", {{AllForms, "ScheduleSPI"}}, {{AllForms, "SpecifiedPerson"}}, SPIColumns,
                   NoContinuation, Placeholder::IfList};
const RowTable SI{"SCHEDULE-SI", {{AllForms, "ScheduleSI"}}, {{AllForms, "SplCodeRateTax"}}, SIColumns,
                  NoContinuation, Placeholder::IfList};
const RowTable IF{"SCHEDULE-IF", {{AllForms, "ScheduleIF"}}, {{AllForms, "PartnerFirmDetails"}}, IFColumns,
                  NoContinuation, Placeholder::IfList};
const RowTable BP{"SCHEDULE-BP", {{AllForms, "ScheduleBPA"}}, {{AllForms, "PartnerFirmIncomes"}}, BPColumns,
                  NoContinuation, Placeholder::Never};
const RowTable Partners{"PART-A-PARTNERS", {{AllForms, "PartA_GEN2"}}, {{AllForms, "PartnerOrMemberInfo"}},
                        PartnerColumns, CityContinuation, Placeholder::Always};
const RowTable FBT{"SCHEDULE-FBT", {{AllForms, "ScheduleFBT"}}, {{AllForms, "TaxPayment"}},
                   TaxPaymentColumns<RunningTotal::FBTAmount>, BranchContinuation, Placeholder::Always};
const RowTable DDTP{"SCHEDULE-DDTP", {{AllForms, "ScheduleDDTP"}}, {{AllForms, "TaxPayment"}},
                    TaxPaymentColumns<RunningTotal::DDTPAmount>, BranchContinuation, Placeholder::Always};
const RowTable KeyPersons{"PART-A-KEYPERSON", {{AllForms, "PartA_GEN2For6"}}, {{AllForms, "KeyPersons"}},
                          KeyPersonColumns, NoContinuation, Placeholder::Always};
const RowTable Shareholders{"PART-A-SHAREHOLDER", {{AllForms, "PartA_GEN2For6"}}, {{AllForms, "ShareHolderInfo"}},
                            ShareholderColumns, NoContinuation, Placeholder::Always};

} // namespace

void FillScheduleTDS1(Extraction& x) { WriteRowTable(x, TDS1); }
void FillScheduleTDS2(Extraction& x) { WriteRowTable(x, TDS2); }
void FillScheduleTCS(Extraction& x) { WriteRowTable(x, TCS); }
void FillScheduleIT(Extraction& x) { WriteRowTable(x, IT); }
void FillScheduleSPI(Extraction& x) { WriteRowTable(x, SPI); }
void FillScheduleSI(Extraction& x) { WriteRowTable(x, SI); }
void FillPartAPartners(Extraction& x) { WriteRowTable(x, Partners); }
void FillScheduleFBT(Extraction& x) { WriteRowTable(x, FBT); }
void FillScheduleDDTP(Extraction& x) { WriteRowTable(x, DDTP); }
void FillPartAKeyPersons(Extraction& x) { WriteRowTable(x, KeyPersons); }
void FillPartAShareholders(Extraction& x) { WriteRowTable(x, Shareholders); }

void FillScheduleIF(Extraction& x)
{
    WriteRowTable(x, IF);
    if (x.FormNo() == 3) WriteRowTable(x, BP);
}

} // namespace pelmora

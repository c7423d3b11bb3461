#include "extraction/Annexure.h"
#include "extraction/FillProcedures.h"
#include "extraction/KeyTable.h"
#include "extraction/ValueOperations.h"

// Annual information return codes, exempt income, the salary schedule (first
// employer) and income from other sources. Each form prints these blocks on a
// different page, so the section depends on the form; the keys do not.

namespace pelmora {

namespace {

constexpr const char* AirCodes[8] = {"Code001", "Code002", "Code003", "Code004",
                                     "Code005", "Code006", "Code007", "Code008"};

// The key of the k-th code by form and year.
struct AirKeys {
    const char* itr1Of2010[8];
    const char* itr1Earlier[8];
    const char* itr2To4[8];
};

constexpr AirKeys AirKey = {
    {"id_26a", "id_26b", "id_26c", "id_26d", "id_26e", "id_26f", "id_26g", "id_26h"},
    {"oi_1", "oi_2", "oi_3", "oi_4", "oi_5", "oi_6", "oi_7", "oi_8"},
    {"air_1", "air_2", "air_3", "air_4", "air_5", "air_6", "air_7", "air_8"},
};

constexpr KeyRow ExemptIncome[] = {
    {"ei_1", "InterestInc", amount},
    {"ei_2", "DividendInc", amount},
    {"ei_3", "LTCGWhereSTTPaid", amount},
    {"ei_4", "NetAgriIncOrOthrIncRule7", amount},
    {"ei_5", "ShareOfProfitFirmAOP", amount},
    {"ei_6", "Others", amount},
    {"ei_7", "TotalExemptInc", amount},
};

// The first employer, the one place of Schedule-S (those after it stand in
// its annexure); the names follow the return's own spelling ("Salarys",
// "ProfitsinLieuOfSalary").
constexpr KeyRow Salary[] = {
    {"emp_nm1", "Salaries/NameOfEmployer", text},
    {"emp_pan", "Salaries/PANofEmployer", text},
    {"emp_add1", "Salaries/AddressDetail/AddrDetail", text},
    {"emp_city", "Salaries/AddressDetail/CityOrTownOrDistrict", text},
    {"emp_state", "Salaries/AddressDetail/StateCode", state},
    {"emp_pin", "Salaries/AddressDetail/PinCode", text},
    {"s1", "Salaries/Salarys/Salary", amount},
    {"s2", "Salaries/Salarys/AllowancesExemptUSection10", amount},
    {"s3", "Salaries/Salarys/AllowancesNotExempt", amount},
    {"s4", "Salaries/Salarys/ValueOfPerquisites", amount},
    {"s5", "Salaries/Salarys/ProfitsinLieuOfSalary", amount},
    {"s6", "Salaries/Salarys/IncomeFromSalary", amount},
};

constexpr KeyRow OtherSources[] = {
    {"os_1a", "IncOthThanOwnRaceHorse/DividendGross", amount},
    {"os_1b", "IncOthThanOwnRaceHorse/InterestGross", amount},
    {"os_1c", "IncOthThanOwnRaceHorse/RentFromMachPlantBldgs", amount},
    {"os_1d", "IncOthThanOwnRaceHorse/OthersGross", amount},
    {"os_1e", "IncOthThanOwnRaceHorse/TotalOSGross", amount},
    {"os_1fi", "IncOthThanOwnRaceHorse/Deductions/Expenses", amount},
    {"os_1fii", "IncOthThanOwnRaceHorse/Deductions/Depreciation", amount},
    {"os_1fiii", "IncOthThanOwnRaceHorse/Deductions/TotDeductions", amount},
    {"os_1g", "IncOthThanOwnRaceHorse/BalanceNoRaceHorse", amount},
    {"os_2", "WinLottRacePuzz", amount},
    {"os_3", "TotOthSrcNoRaceHorse", amount},
    {"os_4a", "IncFromOwnHorse/Receipts", amount},
    {"os_4b", "IncFromOwnHorse/DeductSec57", amount},
    {"os_4c", "IncFromOwnHorse/BalanceOwnRaceHorse", amount},
    {"os_5", "IncChargeable", amount, FormSet::Range(2, 4)},
    {"os_5", "IncChargeableFrmOthSrc", amount, {1, 5, 6, 8}},
};

} // namespace

void FillScheduleAIR(Extraction& x)
{
    const char* section = x.FormNo() == 1 ? "PART-B" : x.FormNo() == 4 ? "SCHEDULE-10A" : "SCHEDULE-VIA";
    const XmlNode node = x.FormNo() == 1 ? FindChildNode(x.FormNode(), "ITRForm:AIRInfo")
                                         : FindChildNode(x.FormNode(), "ITRForm:ScheduleAIR");
    if (!node) return;
    const XmlNode codes = x.FormNo() == 1 ? node : FindChildNode(node, "ITRForm:AIRInfo");
    const auto& keys = x.FormNo() != 1         ? AirKey.itr2To4
                       : x.AssessYear() == 2010 ? AirKey.itr1Of2010
                                                : AirKey.itr1Earlier;
    for (int k = 0; k < 8; ++k) x.Write(section, keys[k], ApplyRule(amount, ReadPath(codes, AirCodes[k])));
}

void FillScheduleEI(Extraction& x)
{
    if (x.FormNo() == 1) {
        const std::string income = ReadPath(x.ReturnNode(), "ITR1FORM:ITR1/ITR1FORM:TaxExmpIntInc");
        x.Write("PART-B", x.AssessYear() == 2010 ? "id_27" : "ei_1", ApplyRule(amount, income));
        return;
    }
    const char* section = FormSet::Range(4, 6).Has(x.FormNo()) ? "SCHEDULE-10A" : "SCHEDULE-VIA";
    if (const XmlNode node = FindChildNode(x.FormNode(), "ITRForm:ScheduleEI")) WriteKeys(x, section, node, ExemptIncome);
}

void FillScheduleS(Extraction& x)
{
    if (const XmlNode node = FindChildNode(x.FormNode(), "ITRForm:ScheduleS")) WriteKeys(x, "PART-B", node, Salary);
}

// The employers beyond the one place of Schedule-S, numbered from 2 as the
// return lists them: for employer e, Employer<e> (the name and the address
// of the place's items, in one text), PAN<e> and s1_<e> to s6_<e>.
void FillAnnexureS(Extraction& x)
{
    constexpr const char* Annexure = "ANNEXURE-S";
    constexpr std::string_view Below = "Salaries/"; // the place's items are read below the first employer
    const std::vector<XmlNode> employers =
        FindChildNodes(FindChildNode(x.FormNode(), "ITRForm:ScheduleS"), "ITRForm:Salaries");
    const int count = static_cast<int>(employers.size());
    if (!OpenAnnexure(x, Annexure, 1, count, "Employer", "Employers")) return;
    for (int e = 2; e <= count; ++e) {
        const std::string n = std::to_string(e);
        auto value = [&](const KeyRow& row) {
            const std::string_view path = std::string_view(row.source).substr(Below.size());
            return ApplyRule(row.rule, ReadPath(employers[std::size_t(e - 1)], path));
        };
        std::string employer;
        for (const KeyRow& row : Salary) {
            const std::string_view key = row.key;
            if (!key.starts_with("emp_") || key == "emp_pan") continue;
            const std::string text = value(row);
            if (text.empty()) continue;
            if (!employer.empty()) employer += ", ";
            employer += text;
        }
        x.Write(Annexure, "Employer" + n, employer);
        for (const KeyRow& row : Salary) {
            const std::string_view key = row.key;
            if (key == "emp_pan") x.Write(Annexure, "PAN" + n, value(row));
            else if (!key.starts_with("emp_")) x.Write(Annexure, std::string(key) + "_" + n, value(row));
        }
    }
}

void FillScheduleOS(Extraction& x)
{
    const char* section = FormSet::Range(4, 6).Has(x.FormNo()) ? "SCHEDULE-ESR" : "SCHEDULE-CG";
    if (const XmlNode node = FindChildNode(x.FormNode(), "ITRForm:ScheduleOS")) WriteKeys(x, section, node, OtherSources);
}

} // namespace pelmora

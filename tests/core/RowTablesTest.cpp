#include "extraction/FillProcedures.h"
#include "tests/support/Fills.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ReturnOf;
using test::RunFills;
using Strings = std::vector<std::string>;

std::string Tds2Item(const std::string& tan, const std::string& address, const std::string& city,
                     const std::string& amount)
{
    return "<ITRForm:TDSonOthThanSal><ITRForm:EmployerOrDeductorOrCollectDetl><ITRForm:TAN>" + tan +
           "</ITRForm:TAN></ITRForm:EmployerOrDeductorOrCollectDetl><ITRForm:AddressDetail><ITRForm:AddrDetail>" +
           address + "</ITRForm:AddrDetail><ITRForm:CityOrTownOrDistrict>" + city +
           "</ITRForm:CityOrTownOrDistrict></ITRForm:AddressDetail>"
           "<ITRForm:AmtPaid>" + amount + "</ITRForm:AmtPaid><ITRForm:DatePayCred>2009-03-31</ITRForm:DatePayCred>"
           "</ITRForm:TDSonOthThanSal>";
}

TEST(RowTables, ItemContinuationAndSerialNumbersThatSkipContinuations)
{
    const std::string lists = "<ITRForm:ScheduleTDS2>" + Tds2Item("T1", "Fort", "MUMBAI", "100") +
                              "<!-- a comment takes no row -->" + Tds2Item("T2", "", "PUNE", "0") +
                              Tds2Item("T3", " ", "\t", "") + "<ITRForm:Total>5</ITRForm:Total></ITRForm:ScheduleTDS2>";
    const test::FillRun run = RunFills(ReturnOf(2, lists), 2, 2009, {FillScheduleTDS2});

    EXPECT_EQ(run.Sections(),
              (Strings{"SCHEDULE-TDS2-1", "SCHEDULE-TDS2-2", "SCHEDULE-TDS2-3", "SCHEDULE-TDS2-4", "SCHEDULE-TDS2-5"}));
    EXPECT_EQ(run.Keys("SCHEDULE-TDS2-1"),
              (Strings{"SrNo", "TAN", "UTN", "Name", "AmountPaid", "Date", "TaxDeposited", "Balance"}));
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cells[] = {
        {"SCHEDULE-TDS2-1", "SrNo", "1"},     {"SCHEDULE-TDS2-1", "TAN", "T1"},
        {"SCHEDULE-TDS2-1", "AmountPaid", "100"}, {"SCHEDULE-TDS2-1", "Date", "31-03-2009"},
        {"SCHEDULE-TDS2-1", "Balance", "Nil"}, {"SCHEDULE-TDS2-1", "UTN", ""},
        {"SCHEDULE-TDS2-2", "SrNo", "."},     {"SCHEDULE-TDS2-2", "Name", "Fort MUMBAI"},
        {"SCHEDULE-TDS2-3", "SrNo", "3"},     {"SCHEDULE-TDS2-3", "AmountPaid", "Nil"},
        {"SCHEDULE-TDS2-4", "SrNo", "."},     {"SCHEDULE-TDS2-4", "Name", " PUNE"},
        {"SCHEDULE-TDS2-5", "SrNo", "5"},     {"SCHEDULE-TDS2-5", "TAN", "T3"},
    };
    for (const auto& c : cells) EXPECT_EQ(run.Value(c.section, c.key), c.value) << c.section << " " << c.key;
    EXPECT_EQ(run.Keys("SCHEDULE-TDS2-2"), (Strings{"SrNo", "Name"}));
    EXPECT_EQ(run.totals[RunningTotal::TDS2AmountPaid], 100);
}

TEST(RowTables, PlaceholderRules)
{
    const struct {
        const char* what;
        int form;
        std::string lists;
        void (*fill)(Extraction&);
        Strings sections;
    } cases[] = {
        {"always, no list", 2, "", FillScheduleIT, {"SCHEDULE-IT-1"}},
        {"always, list without rows", 2, "<ITRForm:ScheduleIT><ITRForm:Total>1</ITRForm:Total></ITRForm:ScheduleIT>",
         FillScheduleIT, {"SCHEDULE-IT-1"}},
        {"if list, no list", 2, "", FillScheduleSI, {}},
        {"if list, empty list", 2, "<ITRForm:ScheduleSI/>", FillScheduleSI, {"SCHEDULE-SI-1"}},
        {"never (ITR-3 firm incomes), empty list", 3, "<ITRForm:ScheduleBPA/>", FillScheduleIF, {}},
        {"if list (firms) and never (firm incomes)", 3, "<ITRForm:ScheduleIF/><ITRForm:ScheduleBPA/>",
         FillScheduleIF, {"SCHEDULE-IF-1"}},
        {"nested row element is no item", 2,
         "<ITRForm:ScheduleSPI><ITRForm:Group><ITRForm:SpecifiedPerson/></ITRForm:Group></ITRForm:ScheduleSPI>",
         FillScheduleSPI, {"SCHEDULE-SPI-1"}},
        {"ITR-4 reads TCS rows only", 4, "<ITRForm:ScheduleTCS><ITRForm:TCSDetails/></ITRForm:ScheduleTCS>",
         FillScheduleTCS, {"SCHEDULE-TCS-1"}},
        {"TDS on salary has no list for ITR-5", 5, "<ITRForm:ScheduleTDS1><ITRForm:TDSonSalary/></ITRForm:ScheduleTDS1>",
         FillScheduleTDS1, {"SCHEDULE-TDS1-1"}},
    };
    for (const auto& c : cases) {
        const test::FillRun run = RunFills(ReturnOf(c.form, c.lists), c.form, 2009, {c.fill});
        EXPECT_EQ(run.Sections(), c.sections) << c.what;
        for (const std::string& section : c.sections) EXPECT_EQ(run.Value(section, "SrNo"), ".") << c.what;
    }
}

TEST(RowTables, ListElementAndRowNamesByForm)
{
    const char* tcs = "<ITRForm:ScheduleTCS>"
                      "<ITRForm:TCSDetails><ITRForm:AmtDebited>40</ITRForm:AmtDebited></ITRForm:TCSDetails>"
                      "<ITRForm:TCS><ITRForm:AmtDebited>7</ITRForm:AmtDebited></ITRForm:TCS></ITRForm:ScheduleTCS>";
    for (int form : {4, 5, 6}) {
        const test::FillRun run = RunFills(ReturnOf(form, tcs), form, 2009, {FillScheduleTCS});
        EXPECT_EQ(run.Value("SCHEDULE-TCS-1", "Received"), form == 4 ? "7" : "40") << form;
        EXPECT_EQ(run.totals[RunningTotal::TCSReceived], form == 4 ? 7 : 40) << form;
    }
    const char* salaries = "<ITRForm:TDSonSalaries><ITRForm:TDSonSalary><ITRForm:IncChrgSal>9</ITRForm:IncChrgSal>"
                           "</ITRForm:TDSonSalary></ITRForm:TDSonSalaries>"
                           "<ITRForm:ScheduleTDS1><ITRForm:TDSonSalary/></ITRForm:ScheduleTDS1>";
    const test::FillRun itr1 = RunFills(ReturnOf(1, salaries), 1, 2009, {FillScheduleTDS1});
    EXPECT_EQ(itr1.Value("SCHEDULE-TDS1-1", "Income"), "9");
    EXPECT_EQ(itr1.Value("SCHEDULE-TDS1-2", "SrNo"), "<absent>");
}

TEST(RowTables, DeductorAddressFromTheRowOrElseFromTheDeductorsDetails)
{
    using test::Element;
    const auto address = [](const char* street, const char* city) {
        return Element("AddressDetail", Element("AddrDetail", street) + Element("CityOrTownOrDistrict", city));
    };
    const std::string inDetails = address("Fort", "MUMBAI");
    const std::string ofRow = address("Camp", "PUNE");
    const struct {
        const char* what;
        std::string details; // inside the deductor's details, after the TAN
        std::string row;     // directly below the row, after the deductor's details
        const char* continuation; // nullptr when no continuation row is written
    } cases[] = {
        {"the row's own", "", ofRow, "Camp PUNE"},
        {"in the deductor's details", inDetails, "", "Fort MUMBAI"},
        {"both: the row's own wins", inDetails, ofRow, "Camp PUNE"},
        {"neither", "", "", nullptr},
        {"the row's own, blank, hides the deductor's", inDetails, address(" ", ""), nullptr},
        {"city alone in the deductor's details", address("", "AGRA"), "", " AGRA"},
    };
    const struct {
        int form;
        const char* list;
        const char* row;
        void (*fill)(Extraction&);
        const char* base;
    } tables[] = {
        {1, "TDSonSalaries", "TDSonSalary", FillScheduleTDS1, "SCHEDULE-TDS1"},
        {4, "ScheduleTDS1", "TDSonSalary", FillScheduleTDS1, "SCHEDULE-TDS1"},
        {6, "ScheduleTDS2", "TDSonOthThanSal", FillScheduleTDS2, "SCHEDULE-TDS2"},
        {4, "ScheduleTCS", "TCS", FillScheduleTCS, "SCHEDULE-TCS"},
        {5, "ScheduleTCS", "TCSDetails", FillScheduleTCS, "SCHEDULE-TCS"},
    };
    for (const auto& t : tables)
        for (const auto& c : cases) {
            const std::string deductor = Element("EmployerOrDeductorOrCollectDetl", Element("TAN", "ABCD12345E") + c.details);
            const std::string item = Element(t.row, deductor + c.row);
            const test::FillRun run = RunFills(ReturnOf(t.form, Element(t.list, item + item)), t.form, 2009, {t.fill});
            const std::string base = t.base;
            const std::string serials = run.Value(base + "-1", "SrNo") + run.Value(base + "-2", "SrNo") +
                                        run.Value(base + "-3", "SrNo");
            if (c.continuation) {
                EXPECT_EQ(serials, "1.3") << t.base << " ITR-" << t.form << ": " << c.what;
                EXPECT_EQ(run.Value(base + "-2", "Name"), c.continuation) << t.base << " ITR-" << t.form << ": " << c.what;
            } else {
                EXPECT_EQ(serials, "12<absent>") << t.base << " ITR-" << t.form << ": " << c.what;
            }
        }
}

TEST(RowTables, BranchAndCityContinuationsKeepTheTextAsRead)
{
    const char* fbt = "<ITRForm:ScheduleFBT><ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBank>SBI"
                      "</ITRForm:NameOfBank><ITRForm:NameOfBranch> Fort </ITRForm:NameOfBranch>"
                      "</ITRForm:NameOfBankAndBranch><ITRForm:BSRCode>051</ITRForm:BSRCode>"
                      "<ITRForm:Amt>12</ITRForm:Amt></ITRForm:TaxPayment></ITRForm:ScheduleFBT>";
    const test::FillRun payments = RunFills(ReturnOf(5, fbt), 5, 2009, {FillScheduleFBT});
    EXPECT_EQ(payments.Value("SCHEDULE-FBT-1", "BsrCode"), "051");
    EXPECT_EQ(payments.Value("SCHEDULE-FBT-2", "Bank"), " Fort ");
    EXPECT_EQ(payments.totals[RunningTotal::FBTAmount], 12);

    const char* partnerInfo =
        "<ITRForm:PartA_GEN2><ITRForm:PartnerOrMemberInfo><ITRForm:PartnerOrMemberName>A</ITRForm:"
        "PartnerOrMemberName><ITRForm:AddressDetail><ITRForm:AddrDetail>Road</ITRForm:AddrDetail>"
        "<ITRForm:CityOrTownOrDistrict>AGRA</ITRForm:CityOrTownOrDistrict></ITRForm:AddressDetail>"
        "</ITRForm:PartnerOrMemberInfo></ITRForm:PartA_GEN2>";
    const test::FillRun partners = RunFills(ReturnOf(5, partnerInfo), 5, 2009, {FillPartAPartners});
    EXPECT_EQ(partners.Value("PART-A-PARTNERS-1", "Address"), "Road");
    EXPECT_EQ(partners.Value("PART-A-PARTNERS-2", "Address"), "AGRA");

    const char* keyPersonInfo = "<ITRForm:PartA_GEN2For6><ITRForm:KeyPersons><ITRForm:PersonName>B</ITRForm:PersonName>"
                                "</ITRForm:KeyPersons></ITRForm:PartA_GEN2For6>";
    const test::FillRun keyPersons = RunFills(ReturnOf(6, keyPersonInfo), 6, 2009, {FillPartAKeyPersons});
    EXPECT_EQ(keyPersons.Value("PART-A-KEYPERSON-1", "Address"), " ") << "address and city joined by a blank";
    EXPECT_EQ(keyPersons.Value("PART-A-KEYPERSON-2", "SrNo"), "<absent>") << "no continuation rows";
}

TEST(RowTables, SummedColumnsRejectTextsThatAreNotWholeNumbers)
{
    // A total added after the write leaves the offending value in its row; one added before does not.
    const struct {
        int form;
        const char* lists;
        void (*fill)(Extraction&);
        const char* section;
        const char* key;
        const char* left;
    } cases[] = {
        {2, "<ITRForm:ScheduleSI><ITRForm:SplCodeRateTax><ITRForm:SplRateIncTax>1.5</ITRForm:SplRateIncTax>"
            "</ITRForm:SplCodeRateTax></ITRForm:ScheduleSI>",
         FillScheduleSI, "SCHEDULE-SI-1", "Tax", "1.5"},
        {2, "<ITRForm:ScheduleIT><ITRForm:TaxPayment><ITRForm:Amt>1,000</ITRForm:Amt></ITRForm:TaxPayment>"
            "</ITRForm:ScheduleIT>",
         FillScheduleIT, "SCHEDULE-IT-1", "Amount", "<absent>"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = test::RunFailingFills(ReturnOf(c.form, c.lists), c.form, 2009, {c.fill});
        // The data file keeps what was written before the error.
        EXPECT_EQ(run.Value(c.section, c.key), c.left);
    }
    const char* rate = "<ITRForm:ScheduleSI><ITRForm:SplCodeRateTax><ITRForm:SplRatePercent>0.00"
                       "</ITRForm:SplRatePercent></ITRForm:SplCodeRateTax></ITRForm:ScheduleSI>";
    const test::FillRun unsummed = RunFills(ReturnOf(2, rate), 2, 2009, {FillScheduleSI});
    EXPECT_EQ(unsummed.Value("SCHEDULE-SI-1", "SpecialRate"), "0.00");
}

TEST(RowTables, FirmIncomesOfITR3AreNumberedOnTheirOwn)
{
    const std::string firms = "<ITRForm:ScheduleIF><ITRForm:PartnerFirmDetails><ITRForm:ProfitShareAmt>10"
                              "</ITRForm:ProfitShareAmt><ITRForm:FirmCapBalOn31Mar>20</ITRForm:FirmCapBalOn31Mar>"
                              "</ITRForm:PartnerFirmDetails><ITRForm:PartnerFirmDetails/></ITRForm:ScheduleIF>"
                              "<ITRForm:ScheduleBPA><ITRForm:PartnerFirmIncomes><ITRForm:NetIncome>30"
                              "</ITRForm:NetIncome></ITRForm:PartnerFirmIncomes></ITRForm:ScheduleBPA>";
    for (int form : {3, 4}) {
        const test::FillRun run = RunFills(ReturnOf(form, firms), form, 2010, {FillScheduleIF});
        EXPECT_EQ(run.Value("SCHEDULE-IF-2", "SrNo"), "2");
        EXPECT_EQ(run.Value("SCHEDULE-BP-1", "NetIncome"), form == 3 ? "30" : "<absent>");
        EXPECT_EQ(run.totals[RunningTotal::IFAmount], 10);
        EXPECT_EQ(run.totals[RunningTotal::IFCapital], 20);
        EXPECT_EQ(run.totals[RunningTotal::BPNetIncome], form == 3 ? 30 : 0);
    }
}

} // namespace
} // namespace pelmora

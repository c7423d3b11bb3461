#include "extraction/ITRFillUnit.h"
#include "store/PelmoraError.h"
#include "tests/support/ExtractionFixture.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using test::ExtractionRun;
using test::KeysOf;
using test::SectionNames;
using Strings = std::vector<std::string>;

// A return of the given form whose form element holds the given lists.
std::string FormWith(const std::string& formElement, const std::string& lists)
{
    return "<ITRETURN:ITR><" + formElement + ">" + lists + "</" + formElement + "></ITRETURN:ITR>";
}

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
    ExtractionRun run(FormWith("ITR2FORM:ITR2",
                               "<ITRForm:ScheduleTDS2>" + Tds2Item("T1", "Fort", "MUMBAI", "100") +
                                   "<!-- a comment takes no row -->" + Tds2Item("T2", "", "PUNE", "0") +
                                   Tds2Item("T3", " ", "\t", "") + "<ITRForm:Total>5</ITRForm:Total>"
                                   "</ITRForm:ScheduleTDS2>"),
                      2, 2009);
    run.Fill(FillScheduleTDS2);

    EXPECT_EQ(SectionNames(run.Text()),
              (Strings{"SCHEDULE-TDS2-1", "SCHEDULE-TDS2-2", "SCHEDULE-TDS2-3", "SCHEDULE-TDS2-4", "SCHEDULE-TDS2-5"}));
    EXPECT_EQ(KeysOf(run.Text(), "SCHEDULE-TDS2-1"),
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
    EXPECT_EQ(KeysOf(run.Text(), "SCHEDULE-TDS2-2"), (Strings{"SrNo", "Name"}));
    EXPECT_EQ(run.RunningTotals()[5], 100);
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
        ExtractionRun run(FormWith("F", c.lists), c.form, 2009);
        run.Fill(c.fill);
        EXPECT_EQ(SectionNames(run.Text()), c.sections) << c.what;
        for (const std::string& section : c.sections) EXPECT_EQ(run.Value(section, "SrNo"), ".") << c.what;
    }
}

TEST(RowTables, ListElementAndRowNamesByForm)
{
    const char* tcsRow = "<ITRForm:TCSDetails><ITRForm:AmtDebited>40</ITRForm:AmtDebited></ITRForm:TCSDetails>"
                         "<ITRForm:TCS><ITRForm:AmtDebited>7</ITRForm:AmtDebited></ITRForm:TCS>";
    for (int form : {4, 5, 6}) {
        ExtractionRun run(FormWith("F", std::string("<ITRForm:ScheduleTCS>") + tcsRow + "</ITRForm:ScheduleTCS>"), form,
                          2009);
        run.Fill(FillScheduleTCS);
        EXPECT_EQ(run.Value("SCHEDULE-TCS-1", "Received"), form == 4 ? "7" : "40") << form;
        EXPECT_EQ(run.RunningTotals()[17], form == 4 ? 7 : 40) << form;
    }
    ExtractionRun itr1(FormWith("ITR1FORM:ITR1", "<ITRForm:TDSonSalaries><ITRForm:TDSonSalary><ITRForm:IncChrgSal>9"
                                                 "</ITRForm:IncChrgSal></ITRForm:TDSonSalary></ITRForm:TDSonSalaries>"
                                                 "<ITRForm:ScheduleTDS1><ITRForm:TDSonSalary/></ITRForm:ScheduleTDS1>"),
                       1, 2009);
    itr1.Fill(FillScheduleTDS1);
    EXPECT_EQ(itr1.Value("SCHEDULE-TDS1-1", "Income"), "9");
    EXPECT_EQ(itr1.Value("SCHEDULE-TDS1-2", "SrNo"), "<absent>");
}

TEST(RowTables, BranchAndCityContinuationsKeepTheTextAsRead)
{
    ExtractionRun payments(
        FormWith("F", "<ITRForm:ScheduleFBT><ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBank>SBI"
                      "</ITRForm:NameOfBank><ITRForm:NameOfBranch> Fort </ITRForm:NameOfBranch>"
                      "</ITRForm:NameOfBankAndBranch><ITRForm:BSRCode>051</ITRForm:BSRCode>"
                      "<ITRForm:Amt>12</ITRForm:Amt></ITRForm:TaxPayment></ITRForm:ScheduleFBT>"),
        5, 2009);
    payments.Fill(FillScheduleFBT);
    EXPECT_EQ(payments.Value("SCHEDULE-FBT-1", "BsrCode"), "051");
    EXPECT_EQ(payments.Value("SCHEDULE-FBT-2", "Bank"), " Fort ");
    EXPECT_EQ(payments.RunningTotals()[20], 12);

    ExtractionRun partners(
        FormWith("F", "<ITRForm:PartA_GEN2><ITRForm:PartnerOrMemberInfo><ITRForm:PartnerOrMemberName>A</ITRForm:"
                      "PartnerOrMemberName><ITRForm:AddressDetail><ITRForm:AddrDetail>Road</ITRForm:AddrDetail>"
                      "<ITRForm:CityOrTownOrDistrict>AGRA</ITRForm:CityOrTownOrDistrict></ITRForm:AddressDetail>"
                      "</ITRForm:PartnerOrMemberInfo></ITRForm:PartA_GEN2>"),
        5, 2009);
    partners.Fill(FillPartAPartners);
    EXPECT_EQ(partners.Value("PART-A-PARTNERS-1", "Address"), "Road");
    EXPECT_EQ(partners.Value("PART-A-PARTNERS-2", "Address"), "AGRA");

    ExtractionRun keyPersons(
        FormWith("F", "<ITRForm:PartA_GEN2For6><ITRForm:KeyPersons><ITRForm:PersonName>B</ITRForm:PersonName>"
                      "</ITRForm:KeyPersons></ITRForm:PartA_GEN2For6>"),
        6, 2009);
    keyPersons.Fill(FillPartAKeyPersons);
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
        ExtractionRun run(FormWith("F", c.lists), c.form, 2009);
        EXPECT_THROW(run.Fill(c.fill), PelmoraError);
        // The data file keeps what was written before the error.
        EXPECT_EQ(run.Value(c.section, c.key), c.left);
    }
    ExtractionRun unsummed(FormWith("F", "<ITRForm:ScheduleSI><ITRForm:SplCodeRateTax><ITRForm:SplRatePercent>0.00"
                                         "</ITRForm:SplRatePercent></ITRForm:SplCodeRateTax></ITRForm:ScheduleSI>"),
                           2, 2009);
    unsummed.Fill(FillScheduleSI);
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
        ExtractionRun run(FormWith("F", firms), form, 2010);
        run.Fill(FillScheduleIF);
        EXPECT_EQ(run.Value("SCHEDULE-IF-2", "SrNo"), "2");
        EXPECT_EQ(run.Value("SCHEDULE-BP-1", "NetIncome"), form == 3 ? "30" : "<absent>");
        EXPECT_EQ(run.RunningTotals()[10], 10);
        EXPECT_EQ(run.RunningTotals()[11], 20);
        EXPECT_EQ(run.RunningTotals()[16], form == 3 ? 30 : 0);
    }
}

} // namespace
} // namespace pelmora

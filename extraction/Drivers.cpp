#include "extraction/Drivers.h"

#include "extraction/FillProcedures.h"

#include <initializer_list>

namespace pelmora {

namespace {

using Fills = std::initializer_list<FillProcedure>;

// Every driver runs the same frame: create the store, call the procedures
// before PART-B, write its own PART-B keys, call the procedures after it
// (ending with the general part, which writes out the running totals, and
// then the annexures of the entries beyond the printed places) and show the
// report.
void RunDriver(const char* storeName, Fills before, FillProcedure partB, Fills after, const LoadedReturn& ret,
               Totals& totals, const StoreSettings& settings)
{
    DataFileStore store(storeName, ret.assessYear, settings);
    Extraction x{store, ret, totals};
    for (FillProcedure fill : before) fill(x);
    partB(x);
    for (FillProcedure fill : after) fill(x);
    store.ShowReportForm();
}

} // namespace

void PrintITR1(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR1", {}, WriteITR1PartB,
              {FillScheduleAIR, FillScheduleEI, FillScheduleTDS1, FillScheduleTDS2, FillScheduleIT,
               FillPartAGeneral},
              ret, totals, settings);
}

void PrintITR2(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR2", {}, WriteITR2PartB,
              {FillScheduleS, FillScheduleHP, FillScheduleCG, FillScheduleOS, FillScheduleCYLA, FillScheduleBFLA,
               FillScheduleCFL, FillScheduleVIA, FillScheduleSPI, FillScheduleSI, FillScheduleEI, FillScheduleAIR,
               FillScheduleIT, FillScheduleTDS1, FillScheduleTDS2, FillPartAGeneral, FillAnnexureHP},
              ret, totals, settings);
}

void PrintITR3(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR3", {}, WriteITR3PartB,
              {FillScheduleS, FillScheduleHP, FillScheduleIF, FillScheduleCG, FillScheduleOS, FillScheduleCYLA,
               FillScheduleBFLA, FillScheduleCFL, FillScheduleVIA, FillScheduleEI, FillScheduleAIR, FillScheduleSPI,
               FillScheduleSI, FillScheduleTDS1, FillScheduleTDS2, FillScheduleIT, FillPartAGeneral, FillAnnexureHP},
              ret, totals, settings);
}

void PrintITR4(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR4", {FillPartABalanceSheet, FillPartAProfitLoss, FillPartAOtherInfo, FillPartAQuantities},
              WriteITR4PartB,
              {FillScheduleS, FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG,
               FillScheduleOS, FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A,
               FillSchedule80G, FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleSPI, FillScheduleSI,
               FillScheduleIF, FillScheduleEI, FillScheduleAIR, FillScheduleIT, FillScheduleTDS1, FillScheduleTDS2,
               FillScheduleTCS, FillPartAGeneral, FillAnnexureNOB, FillAnnexureHP, FillAnnexure80G},
              ret, totals, settings);
}

void PrintITR5(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR5", {FillPartABalanceSheet, FillPartAProfitLoss, FillPartAOtherInfo, FillPartAQuantities},
              WriteITR5PartB,
              {FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG, FillScheduleOS,
               FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A, FillSchedule80G,
               FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleEI, FillScheduleSI, FillScheduleFBI,
               FillScheduleIT, FillScheduleTDS2, FillScheduleTCS, FillPartAPartners, FillScheduleFBT,
               FillPartAGeneral, FillAnnexureNOB, FillAnnexureHP, FillAnnexure80G},
              ret, totals, settings);
}

void PrintITR6(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR6",
              {FillPartAKeyPersons, FillPartAShareholders, FillPartABalanceSheet, FillPartAProfitLoss,
               FillPartAOtherInfo, FillPartAQuantities},
              WriteITR6PartB,
              {FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG, FillScheduleOS,
               FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A, FillSchedule80G,
               FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleSI, FillScheduleEI, FillScheduleMAT,
               FillScheduleMATC, FillScheduleDDT, FillScheduleFBI, FillScheduleIT, FillScheduleTDS2,
               FillScheduleTCS, FillScheduleFBT, FillScheduleDDTP, FillPartAGeneral, FillAnnexureNOB, FillAnnexureHP,
               FillAnnexure80G},
              ret, totals, settings);
}

void PrintITR8(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings)
{
    RunDriver("ITR8", {}, WriteITR8PartB, {FillScheduleFBI, FillScheduleFBT, FillPartAGeneral}, ret, totals,
              settings);
}

FormDriver DriverOfForm(int formNo)
{
    switch (formNo) {
    case 1: return PrintITR1;
    case 2: return PrintITR2;
    case 3: return PrintITR3;
    case 4: return PrintITR4;
    case 5: return PrintITR5;
    case 6: return PrintITR6;
    case 8: return PrintITR8;
    default: return nullptr;
    }
}

} // namespace pelmora

#include "extraction/Drivers.h"

#include "extraction/FillProcedures.h"

#include <initializer_list>

namespace pelmora {

namespace {

using Fills = std::initializer_list<FillProcedure>;

// Every driver runs the same frame: create the store, call the procedures
// before PART-B, write its own PART-B keys, call the procedures after it
// (ending with the general part, which writes out the running totals, and
// then the annexures of the entries beyond the printed places) and close the
// data file.
ClosedDataFile RunDriver(const char* storeName, Fills before, FillProcedure partB, Fills after,
                         const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    DataFileStore store(storeName, ret.assessYear, folder);
    Extraction x{store, ret, totals};
    for (FillProcedure fill : before) fill(x);
    partB(x);
    for (FillProcedure fill : after) fill(x);
    return store.Close();
}

ClosedDataFile WriteITR1(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR1", {}, WriteITR1PartB,
                     {FillScheduleAIR, FillScheduleEI, FillScheduleTDS1, FillScheduleTDS2, FillScheduleIT,
                      FillPartAGeneral},
                     ret, totals, folder);
}

ClosedDataFile WriteITR2(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR2", {}, WriteITR2PartB,
                     {FillScheduleS, FillScheduleHP, FillScheduleCG, FillScheduleOS, FillScheduleCYLA, FillScheduleBFLA,
                      FillScheduleCFL, FillScheduleVIA, FillScheduleSPI, FillScheduleSI, FillScheduleEI,
                      FillScheduleAIR, FillScheduleIT, FillScheduleTDS1, FillScheduleTDS2, FillPartAGeneral,
                      FillAnnexureHP, FillAnnexureS},
                     ret, totals, folder);
}

ClosedDataFile WriteITR3(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR3", {}, WriteITR3PartB,
                     {FillScheduleS, FillScheduleHP, FillScheduleIF, FillScheduleCG, FillScheduleOS, FillScheduleCYLA,
                      FillScheduleBFLA, FillScheduleCFL, FillScheduleVIA, FillScheduleEI, FillScheduleAIR,
                      FillScheduleSPI, FillScheduleSI, FillScheduleTDS1, FillScheduleTDS2, FillScheduleIT,
                      FillPartAGeneral, FillAnnexureHP, FillAnnexureS},
                     ret, totals, folder);
}

ClosedDataFile WriteITR4(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR4", {FillPartABalanceSheet, FillPartAProfitLoss, FillPartAOtherInfo, FillPartAQuantities},
                     WriteITR4PartB,
                     {FillScheduleS, FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG,
                      FillScheduleOS, FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A,
                      FillSchedule80G, FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleSPI,
                      FillScheduleSI, FillScheduleIF, FillScheduleEI, FillScheduleAIR, FillScheduleIT, FillScheduleTDS1,
                      FillScheduleTDS2, FillScheduleTCS, FillPartAGeneral, FillAnnexureNOB, FillAnnexureHP,
                      FillAnnexure80G, FillAnnexure10A, FillAnnexureS},
                     ret, totals, folder);
}

ClosedDataFile WriteITR5(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR5", {FillPartABalanceSheet, FillPartAProfitLoss, FillPartAOtherInfo, FillPartAQuantities},
                     WriteITR5PartB,
                     {FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG, FillScheduleOS,
                      FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A, FillSchedule80G,
                      FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleEI, FillScheduleSI,
                      FillScheduleFBI, FillScheduleIT, FillScheduleTDS2, FillScheduleTCS, FillPartAPartners,
                      FillScheduleFBT, FillPartAGeneral, FillAnnexureNOB, FillAnnexureHP, FillAnnexure80G,
                      FillAnnexure10A},
                     ret, totals, folder);
}

ClosedDataFile WriteITR6(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR6",
                     {FillPartAKeyPersons, FillPartAShareholders, FillPartABalanceSheet, FillPartAProfitLoss,
                      FillPartAOtherInfo, FillPartAQuantities},
                     WriteITR6PartB,
                     {FillScheduleHP, FillScheduleBP, FillDepreciation, FillScheduleESR, FillScheduleCG, FillScheduleOS,
                      FillScheduleCYLA, FillScheduleBFLA, FillScheduleCFL, FillSchedule10A, FillSchedule80G,
                      FillSchedule80I, FillScheduleVIA, FillScheduleSTT, FillScheduleSI, FillScheduleEI,
                      FillScheduleMAT, FillScheduleMATC, FillScheduleDDT, FillScheduleFBI, FillScheduleIT,
                      FillScheduleTDS2, FillScheduleTCS, FillScheduleFBT, FillScheduleDDTP, FillPartAGeneral,
                      FillAnnexureNOB, FillAnnexureHP, FillAnnexure80G, FillAnnexure10A, FillAnnexureDDT,
                      FillAnnexureSubsidiaries},
                     ret, totals, folder);
}

ClosedDataFile WriteITR8(const LoadedReturn& ret, Totals& totals, const std::string& folder)
{
    return RunDriver("ITR8", {}, WriteITR8PartB,
                     {FillScheduleFBI, FillScheduleFBT, FillPartAGeneral},
                     ret, totals, folder);
}

} // namespace

FormDriver DriverOfForm(int formNo)
{
    switch (formNo) {
    case 1: return WriteITR1;
    case 2: return WriteITR2;
    case 3: return WriteITR3;
    case 4: return WriteITR4;
    case 5: return WriteITR5;
    case 6: return WriteITR6;
    case 8: return WriteITR8;
    default: return nullptr;
    }
}

} // namespace pelmora

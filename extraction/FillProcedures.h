#pragma once

#include "extraction/Extraction.h"

namespace pelmora {

// The fill procedures: each copies one part or schedule of the return into
// the data file of the request. One procedure serves every form that has the
// schedule; it chooses its section and keys by the form and the year.

// General part, year labels, running totals and closing keys.
void FillPartAGeneral(Extraction& x);
void FillNatureOfBusiness(Extraction& x);

// Row tables.
void FillScheduleTDS1(Extraction& x);
void FillScheduleTDS2(Extraction& x);
void FillScheduleTCS(Extraction& x);
void FillScheduleIT(Extraction& x);
void FillScheduleSPI(Extraction& x);
void FillScheduleSI(Extraction& x);
void FillScheduleIF(Extraction& x);
void FillPartAPartners(Extraction& x);
void FillScheduleFBT(Extraction& x);
void FillScheduleDDTP(Extraction& x);
void FillPartAKeyPersons(Extraction& x);
void FillPartAShareholders(Extraction& x);

// Annual information, exempt income, salary and other sources.
void FillScheduleAIR(Extraction& x);
void FillScheduleEI(Extraction& x);
void FillScheduleS(Extraction& x);
void FillScheduleOS(Extraction& x);

// House property, capital gains, losses and Chapter VI-A deductions.
void FillScheduleHP(Extraction& x);
void FillScheduleCG(Extraction& x);
void FillScheduleCYLA(Extraction& x);
void FillScheduleBFLA(Extraction& x);
void FillScheduleCFL(Extraction& x);
void FillScheduleVIA(Extraction& x);

// Business schedules.
void FillPartABalanceSheet(Extraction& x);
void FillPartAProfitLoss(Extraction& x);
void FillPartAOtherInfo(Extraction& x);
void FillPartAQuantities(Extraction& x);
void FillScheduleBP(Extraction& x);
void FillDepreciation(Extraction& x);
void FillScheduleESR(Extraction& x);
void FillSchedule10A(Extraction& x);
void FillSchedule80G(Extraction& x);
void FillSchedule80I(Extraction& x);
void FillScheduleSTT(Extraction& x);

// The entries beyond the printed places of a schedule, each schedule's in
// an annexure section of its own after all others.
void FillAnnexureNOB(Extraction& x);
void FillAnnexureHP(Extraction& x);
void FillAnnexure80G(Extraction& x);
void FillAnnexure10A(Extraction& x);
void FillAnnexureS(Extraction& x);
void FillAnnexureDDT(Extraction& x);
void FillAnnexureSubsidiaries(Extraction& x);

// Fringe benefits, MAT, MAT credit and dividend distribution tax.
void FillScheduleFBI(Extraction& x);
void FillScheduleMAT(Extraction& x);
void FillScheduleMATC(Extraction& x);
void FillScheduleDDT(Extraction& x);

// The drivers' own PART-B keys.
void WriteITR1PartB(Extraction& x);
void WriteITR2PartB(Extraction& x);
void WriteITR3PartB(Extraction& x);
void WriteITR4PartB(Extraction& x);
void WriteITR5PartB(Extraction& x);
void WriteITR6PartB(Extraction& x);
void WriteITR8PartB(Extraction& x);

} // namespace pelmora

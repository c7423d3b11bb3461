#include "extraction/ITRFillUnit.h"

// Schedules whose extraction is not written yet: each writes nothing, so the
// drivers already call every procedure in its final place.

namespace pelmora {

void FillScheduleHP(Extraction&) {}
void FillScheduleCG(Extraction&) {}
void FillScheduleCYLA(Extraction&) {}
void FillScheduleBFLA(Extraction&) {}
void FillScheduleCFL(Extraction&) {}
void FillScheduleVIA(Extraction&) {}
void WriteITR2PartB(Extraction&) {}
void WriteITR3PartB(Extraction&) {}

void FillPartABalanceSheet(Extraction&) {}
void FillPartAProfitLoss(Extraction&) {}
void FillPartAOtherInfo(Extraction&) {}
void FillPartAQuantities(Extraction&) {}
void FillScheduleBP(Extraction&) {}
void FillDepreciation(Extraction&) {}
void FillScheduleESR(Extraction&) {}
void FillSchedule10A(Extraction&) {}
void FillSchedule80G(Extraction&) {}
void FillSchedule80I(Extraction&) {}
void FillScheduleSTT(Extraction&) {}
void WriteITR4PartB(Extraction&) {}

} // namespace pelmora

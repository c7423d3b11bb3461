#include "extraction/ITRFillUnit.h"

// Schedules whose extraction is not written yet: each writes nothing, so the
// drivers already call every procedure in its final place.

namespace pelmora {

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

void FillScheduleFBI(Extraction&) {}
void FillScheduleMAT(Extraction&) {}
void FillScheduleMATC(Extraction&) {}
void FillScheduleDDT(Extraction&) {}
void WriteITR5PartB(Extraction&) {}
void WriteITR6PartB(Extraction&) {}
void WriteITR8PartB(Extraction&) {}

} // namespace pelmora

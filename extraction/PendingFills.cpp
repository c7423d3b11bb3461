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

void FillScheduleFBI(Extraction&) {}
void FillScheduleMAT(Extraction&) {}
void FillScheduleMATC(Extraction&) {}
void FillScheduleDDT(Extraction&) {}
void WriteITR5PartB(Extraction&) {}
void WriteITR6PartB(Extraction&) {}
void WriteITR8PartB(Extraction&) {}

} // namespace pelmora

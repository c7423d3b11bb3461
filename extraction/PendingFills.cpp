#include "extraction/ITRFillUnit.h"

// Schedules whose extraction is not written yet: each writes nothing, so the
// drivers already call every procedure in its final place.

namespace pelmora {

void FillScheduleFBI(Extraction&) {}
void FillScheduleMAT(Extraction&) {}
void FillScheduleMATC(Extraction&) {}
void FillScheduleDDT(Extraction&) {}
void WriteITR5PartB(Extraction&) {}
void WriteITR6PartB(Extraction&) {}
void WriteITR8PartB(Extraction&) {}

} // namespace pelmora

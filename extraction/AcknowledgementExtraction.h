#pragma once

#include "return/LoadedReturn.h"
#include "store/DataFileStore.h"

namespace pelmora {

// Writes the acknowledgement's data file of the loaded return, whatever its
// form, and shows the acknowledgement; returns when the report has been
// closed.
void PrintAcknowledgement(const LoadedReturn& ret, const StoreSettings& settings);

} // namespace pelmora

#pragma once

#include "return/LoadedReturn.h"
#include "store/ClosedDataFile.h"

#include <string>

namespace pelmora {

// Writes the acknowledgement's data file of the loaded return, whatever its
// form, into folder (with its trailing separator) and hands it back closed,
// the folder still held until its report has read it.
ClosedDataFile WriteAcknowledgement(const LoadedReturn& ret, const std::string& folder);

} // namespace pelmora

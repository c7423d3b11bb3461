#pragma once

#include "return/LoadedReturn.h"
#include "return/RunningTotals.h"
#include "store/ClosedDataFile.h"

#include <string>

namespace pelmora {

// A form driver: writes the data file of one return request into folder (with
// its trailing separator) and hands it back closed, the folder still held
// until its report has read it.
using FormDriver = ClosedDataFile (*)(const LoadedReturn&, Totals&, const std::string& folder);

// The driver of a recognised form number, or nullptr for any other number.
FormDriver DriverOfForm(int formNo);

} // namespace pelmora

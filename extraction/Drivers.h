#pragma once

#include "return/LoadedReturn.h"
#include "return/RunningTotals.h"
#include "store/DataFileStore.h"

namespace pelmora {

// A form driver: writes the data file of one return request and hands it to
// the report; returns when the report has been closed.
using FormDriver = void (*)(const LoadedReturn&, Totals&, const StoreSettings&);

void PrintITR1(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR2(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR3(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR4(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR5(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR6(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);
void PrintITR8(const LoadedReturn& ret, Totals& totals, const StoreSettings& settings);

// The driver of a recognised form number, or nullptr for any other number.
FormDriver DriverOfForm(int formNo);

} // namespace pelmora

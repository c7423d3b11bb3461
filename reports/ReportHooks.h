#pragma once

#include "engine/Hooks.h"

namespace pelmora::reports {

// The hooks the layouts call by name:
//  - "VerificationSwitch" (after design page 1 of the 2010 returns): when
//    IsVerification of dsPartA_Gen is 1 the data band "InPageVerification"
//    prints no more; otherwise every design page whose name starts with
//    "Separate" is suppressed (no band, no page footer).
//  - "DetailLineStyle" (rows of the salary detail lines): styles the text
//    "Description" and the amounts "Amount1" to "Amount4" by the row's
//    LineID.
engine::Hooks ReportHooks();

} // namespace pelmora::reports

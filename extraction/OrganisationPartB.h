#pragma once

#include "extraction/KeyTable.h"

// The PART-B blocks that the returns of firms and companies (ITR-5, ITR-6)
// and the fringe-benefit return (ITR-8) have in common. Each block is read
// below its own child of the form element and is written whether that child
// is there or not, except the bank account.

namespace pelmora::organisations {

// ITR-5 and ITR-6: the statement of total income, the form's own tax
// computation, the fringe-benefit tax up to assessment year 2009, the
// verification and the bank account.
void WriteFirmOrCompanyPartB(Extraction& x, KeyTable taxComputation);

// The computation of the fringe-benefit tax (prtc_ keys).
void WriteFringeBenefitTax(Extraction& x);

// Who signed the return, in what capacity, where and when.
void WriteVerification(Extraction& x);

// The account a refund goes to. Without the schedule only its four check
// boxes are written, all clear.
void WriteBankAccount(Extraction& x);

} // namespace pelmora::organisations

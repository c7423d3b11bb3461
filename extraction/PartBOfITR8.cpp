#include "extraction/FillProcedures.h"
#include "extraction/OrganisationPartB.h"

// PART-B of ITR-8, the return of fringe benefits alone: the tax computation
// (in every assessment year), the bank account and the verification.

namespace pelmora {

void WriteITR8PartB(Extraction& x)
{
    organisations::WriteFringeBenefitTax(x);
    organisations::WriteBankAccount(x);
    organisations::WriteVerification(x);
}

} // namespace pelmora

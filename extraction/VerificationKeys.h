#pragma once

#include "extraction/KeyTable.h"

namespace pelmora {

// The verification that closes PART-B of the individuals' returns (ITR-1 to
// ITR-4), below their Verification element.
inline constexpr KeyRow VerificationKeys[] = {
    {"veri_signby", "Declaration/AssesseeVerName", text},
    {"veri_father", "Declaration/FatherName", text},
    {"veri_PAN", "Declaration/AssesseeVerPAN", text},
    {"veri_place", "Place", text},
    {"veri_date", "Date", date},
};

} // namespace pelmora

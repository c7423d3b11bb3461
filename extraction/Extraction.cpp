#include "extraction/Extraction.h"

#include "extraction/ValueOperations.h"

namespace pelmora {

void Extraction::AddTo(RunningTotal total, std::string_view text)
{
    std::int64_t& sum = totals[total];
    sum = AddToTotal(sum, text);
}

} // namespace pelmora

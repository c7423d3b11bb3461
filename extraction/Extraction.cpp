#include "extraction/Extraction.h"

#include "store/GeneralFunction.h"

namespace pelmora {

void Extraction::AddTo(int k, std::string_view text)
{
    std::int64_t& total = totals.at(static_cast<std::size_t>(k - 1));
    total = AddToTotal(total, text);
}

} // namespace pelmora

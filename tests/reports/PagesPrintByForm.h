#pragma once

// The tables of what each design page prints, one per layout group; the
// layout check reads them all through PagesPrint().

#include "tests/reports/LayoutCheck.h"

#include <vector>

namespace pelmora::test {

// The pages of a, then those of b.
inline std::vector<PagePrints> Joined(std::vector<PagePrints> a, const std::vector<PagePrints>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<PagePrints> ITR1PagesPrint();
std::vector<PagePrints> ITR2And3PagesPrint();
std::vector<PagePrints> ITR2And3Of2010PagesPrint();
std::vector<PagePrints> ITR4PagesPrint();
std::vector<PagePrints> ITR5And8PagesPrint();
std::vector<PagePrints> ITR6PagesPrint();

} // namespace pelmora::test

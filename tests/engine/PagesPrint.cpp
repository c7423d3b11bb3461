// What each design page of a written layout prints, page by page as the
// forms' descriptions list it. The layout check finds every key here bound
// on its page.

#include "tests/engine/PagesPrintByForm.h"

namespace pelmora::test {

const std::vector<PagePrints>& PagesPrint()
{
    static const std::vector<PagePrints> pages = [] {
        std::vector<PagePrints> all;
        // One table per layout group, each on a line of its own.
        std::vector<PagePrints> (*const tables[])() = {
            ITR1PagesPrint,
            ITR2And3PagesPrint,
            ITR2And3Of2010PagesPrint,
            ITR4PagesPrint,
            ITR5And8PagesPrint,
            ITR6PagesPrint,
        };
        for (auto table : tables) {
            std::vector<PagePrints> part = table();
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return pages;
}

} // namespace pelmora::test

// The keys each design page of the written layouts prints, one table per
// layout group: for a page, the data set it reads and the keys of that data
// set it prints as fields and as check boxes. The layout check fails a
// layout whose page leaves one of them out, so that a key dropped from a
// layout or moved to another page is found.

#include "tests/reports/PagesPrintByForm.h"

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

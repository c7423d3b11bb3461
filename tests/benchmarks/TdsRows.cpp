#include "tests/benchmarks/TdsRows.h"

#include "tests/support/TestSupport.h"

#include <stdexcept>

namespace pelmora::bench {

std::string WithTdsRows(const std::string& sample, long rows)
{
    const std::string open = "<ITRForm:TDSonOthThanSal>";
    const std::string close = "</ITRForm:TDSonOthThanSal>";
    const std::string text = test::ReadText(test::SamplePath(sample));
    const std::size_t from = text.find(open);
    const std::size_t to = text.find(close, from);
    if (from == std::string::npos || to == std::string::npos) throw std::runtime_error("the sample has no TDS item");
    const std::string item = text.substr(from, to + close.size() - from);
    std::string repeated;
    repeated.reserve(item.size() * std::size_t(rows));
    for (long i = 0; i < rows; ++i) repeated += item;
    return text.substr(0, from) + repeated + text.substr(to + close.size());
}

} // namespace pelmora::bench

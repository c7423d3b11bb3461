#pragma once

#include <string>

namespace pelmora::bench {

// A sample return's text with its first TDS item (other than salary)
// standing rows times.
std::string WithTdsRows(const std::string& sample, long rows);

} // namespace pelmora::bench

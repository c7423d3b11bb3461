#pragma once

// Returns whose every free text is as long as the department's schemas of
// 2009 allow: names, addresses, towns and the like at their maxLength, the
// e-mail address too, and the states of the two codes with the longest
// names.

#include <string>

namespace pelmora::test {

// The return with each element that its form's schemas (of individuals, or
// of firms and companies) give a maxLength, and no list of values or
// pattern but for the e-mail address, holding a text of that length; and
// each state code, in turn, 01 and 07.
std::string WithLongestTexts(const std::string& returnText);

} // namespace pelmora::test

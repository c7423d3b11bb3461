#pragma once

// Where a prepared sheet draws something across a text: a rule, a
// rectangle, a text's frame, a check box or a picture whose ink meets the
// ink of a glyph or crosses the box the text is set in. Texts over texts are
// the glyph test's to find, in the PDF.

#include "engine/PreparedReport.h"

#include <string>
#include <vector>

namespace pelmora::test {

// "sheet n: a check box across "cheque, or"" for each text with something
// to print and each item whose ink meets its glyphs or reaches into its box
// beyond the rules along the box's edges; "its own frame" for a frame that
// a glyph of its text meets (the first twenty of them). A glyph's ink is
// its outline's box, a rule's its pen's, a check box's and a picture's the
// whole square they fill.
std::vector<std::string> InkAcrossTexts(const engine::PreparedReport& report);

} // namespace pelmora::test

#pragma once

#include <QString>

#include <string>

namespace pelmora::reports {

// The file name, without its extension, under which the exports of a
// return's report are first offered: the form, the PAN and the assessment
// year of the return ("ITR2 AKXPN4821Q 2008-09"), and for its
// acknowledgement the word "Acknowledgement" after them. formNumber is the
// number of the form ("2"), assessmentYear as the data file holds it
// ("2008-2009", "2008-9"). A part the data file lacks is left out, and so
// are the characters that a file name cannot hold, controls and the marks
// that turn a text's direction; a value far longer than a PAN is cut, and
// the name does not begin with a dot.
QString ExportBaseName(const std::string& formNumber, const std::string& pan, const std::string& assessmentYear,
                       bool acknowledgement);

} // namespace pelmora::reports

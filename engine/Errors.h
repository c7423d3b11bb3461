#pragma once

#include <QString>

#include <stdexcept>

namespace pelmora::engine {

// An error that stops a report before it is shown: its layout cannot be read
// or its preparation stops. The user is shown ReportErrorText.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A layout file that cannot be read: not well-formed, an element or
// attribute the format does not know, a value of the wrong kind. The message
// names the file and the line.
class LayoutError : public ReportError {
public:
    using ReportError::ReportError;
};

// An error that stops the preparation of a report.
class PreparationError : public ReportError {
public:
    using ReportError::ReportError;
};

inline constexpr const char* ReportErrorHeading = "The following error(s) have occured:";

// The text of the error box for an error that stopped a report: its message
// below ReportErrorHeading.
QString ReportErrorText(const ReportError& error);

} // namespace pelmora::engine

#pragma once

#include "return/LoadedReturn.h"
#include "return/RunningTotals.h"
#include "store/ClosedDataFile.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pelmora {

// Shows a report modally and returns when the user has closed it. The window
// opens the preview; the check program renders the pages to files.
using ReportShower = std::function<void(const ReportChoice&)>;

// Where the requests write their data files and who shows their reports.
struct SessionSettings {
    std::string exeFolder;   // with its trailing separator
    ReportShower showReport; // may be empty: a request then ends with its closed file
};

// The state of the main window without the window: the loaded XML return,
// what was recognised of it, the running totals, the path field and the
// three commands. The window shows what the commands report; a request's
// errors are thrown as PelmoraError and end that request only. A request
// writes its data file and shows it in its report, and only once the report
// has read the file (or the shower returns) may another request from the
// same folder write its own.
class ReturnSession {
public:
    explicit ReturnSession(SessionSettings settings);

    // Browse: chosenPath is the file accepted in the open dialog, or nullopt
    // when the dialog was cancelled. Returns the warning to show, empty for
    // none. A file refused with a warning, like a cancelled dialog, leaves
    // the loaded return, its form and year and the path field as they were.
    std::string Browse(const std::optional<std::string>& chosenPath);

    // Form and Acknowledgement: return the warning "File not found !" when
    // the path field names no existing file, else an empty text once the
    // report has been closed. Errors of the request are thrown.
    std::string PrintForm();
    std::string PrintAcknowledgement();

    // The path field as the file test uses it; the window shows it in capitals.
    const std::string& PathField() const { return pathField_; }
    // The file last accepted in the open dialog: the dialog opens in its folder.
    const std::string& DialogFileName() const { return dialogFileName_; }

    const LoadedReturn& Return() const { return return_; }
    const Totals& RunningTotals() const { return totals_; }
    bool DocumentOpen() const { return documentOpen_; }

private:
    // The parsed document of the file; the open one when it is that file's.
    std::shared_ptr<pugi::xml_document> LoadDocument(const std::string& path) const;
    bool PathFieldNamesFile() const;
    void ShowReport(ClosedDataFile file) const;

    SessionSettings settings_;
    // The loaded return's document; it keeps the return node readable after
    // the document is closed.
    std::shared_ptr<pugi::xml_document> document_;
    std::string documentFileName_;
    bool documentOpen_ = false;
    LoadedReturn return_;
    Totals totals_{};
    std::string pathField_;
    std::string dialogFileName_;
};

// The three-line message of a file that cannot be parsed: the reason, the
// line number of the byte at offset and at most 40 characters of that line.
std::string ParseErrorMessage(const std::string& source, std::ptrdiff_t offset, const std::string& reason);

// The form number of a form name, 0 when not recognised.
int FormNoOfName(const std::string& formName);
// The assessment year of a year text, 0 when not recognised.
int AssessYearOfText(const std::string& yearText);

} // namespace pelmora

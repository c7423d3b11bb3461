#pragma once

#include "reports/ReportTable.h"
#include "store/IniFile.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

// The report that shows a finished data file, chosen by the store's form
// name and the assessment year.
struct ReportChoice {
    const reports::ReportEntry* entry = nullptr; // its entry of the report table
    std::string dataFile;                        // full path of the closed data file
    // The report calls it once it has read the data file: from then on
    // another request may rewrite the file. Until then, or until the shower
    // returns, every other request from the same folder waits.
    std::function<void()> dataFileRead;
};

// Shows a report modally and returns when the user has closed it. The window
// opens the preview; the check program renders the pages to files.
using ReportShower = std::function<void(const ReportChoice&)>;

// Where a request's data file goes and who shows its report.
struct StoreSettings {
    std::string exeFolder; // with its trailing separator
    ReportShower showReport; // may be empty: the request then ends with the closed file
};

// The data-file name for a form name ("ITR1" .. "ITR8", "ACK", "ACK2010")
// and assessment year, as the report table gives it; empty for any other
// name.
std::string DataFileName(std::string_view formName, int assessYear);

class DataFileLock;

// The data-file store of one request: created with a form name it deletes the
// older data file of that name; values are written with WriteValue and the
// finished file is handed to its report with ShowReportForm.
//
// The values are held in memory: the file is created empty on the first
// write and written in full when it is closed, two file writes however many
// values a request holds. Each time it is written whole under a temporary
// name and renamed into place, readable and writable by its owner only (it
// holds the assessee's PAN, address and income); when that fails, no data
// file is left. A store destroyed without ShowReportForm (a request ended by
// an error) still leaves on disk what had been written.
//
// From its creation until the report has read the file (ReportChoice::
// dataFileRead) the store holds the folder's DataFileLock: a second store
// in the same folder, of this program or another, waits for it.
class DataFileStore {
public:
    DataFileStore(std::string_view formName, int assessYear, StoreSettings settings);
    ~DataFileStore();
    DataFileStore(const DataFileStore&) = delete;
    DataFileStore& operator=(const DataFileStore&) = delete;

    // Throws PelmoraError("Unable to write to <FilePath>") when the data file
    // cannot be created (nor the folder's lock file).
    void WriteValue(std::string_view section, std::string_view key, std::string_view value);

    // Closes the data file (throwing "Unable to write to <FilePath>" when it
    // cannot be written) and shows the report of the form and year.
    void ShowReportForm();

private:
    bool Flush() const;

    std::shared_ptr<DataFileLock> lock_;
    IniFile values_;
    std::string path_;
    std::string formName_;
    int assessYear_;
    StoreSettings settings_;
    bool created_ = false;
    bool closed_ = false;
};

} // namespace pelmora

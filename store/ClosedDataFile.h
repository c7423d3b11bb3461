#pragma once

#include "base/ReportTable.h"

#include <functional>
#include <memory>
#include <string>

namespace pelmora {

class DataFileLock;

// A closed data file handed to the report that shows it.
struct ReportChoice {
    const ReportEntry* entry = nullptr; // its entry of the report table
    std::string dataFile;               // full path of the closed data file
    // The report calls it once it has read the data file: from then on
    // another request may rewrite the file.
    std::function<void()> dataFileRead;
};

// A request's data file, written whole and closed, whose folder the request
// still holds: every other request from the same folder waits until the
// report has read the file (ReportChoice::dataFileRead), until Release, or
// until the ClosedDataFile goes.
class ClosedDataFile {
public:
    // report: the report table's entry of the report that shows the file,
    // nullptr for a form name that has none.
    ClosedDataFile(const ReportEntry* report, std::string path, std::shared_ptr<DataFileLock> lock);

    // The file handed to its report.
    ReportChoice Choice() const;
    // Lets the next request from the folder in.
    void Release();

private:
    const ReportEntry* report_;
    std::string path_;
    std::shared_ptr<DataFileLock> lock_;
};

} // namespace pelmora

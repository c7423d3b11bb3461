#pragma once

#include "store/ClosedDataFile.h"
#include "store/IniFile.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// Data files, and every copy of one, are readable and writable by their owner
// only: they hold the assessee's PAN, address and income.
inline constexpr mode_t DataFileMode = 0600;

// The data-file name for a form name ("ITR1" .. "ITR8", "ACK", "ACK2010")
// and assessment year, as the report table gives it; empty for any other
// name.
std::string DataFileName(std::string_view formName, int assessYear);

class DataFileLock;

// The data-file store of one request: created with a form name it deletes the
// older data file of that name in its folder; values are written with
// WriteValue, and Close writes the finished file and hands it back.
//
// The values are held in memory: the file is created empty on the first
// write and written in full when it is closed, two file writes however many
// values a request holds. Each time it is written whole under a temporary
// name and renamed into place, with DataFileMode; when that fails, no data
// file is left. A store destroyed without Close (a request ended by an error)
// still leaves on disk what had been written.
//
// From its creation the store holds the folder's DataFileLock, and the closed
// file it hands back goes on holding it: a second store in the same folder,
// of this program or another, waits for it.
class DataFileStore {
public:
    // folder: where the data file goes, with its trailing separator.
    DataFileStore(std::string_view formName, int assessYear, const std::string& folder);
    ~DataFileStore();
    DataFileStore(const DataFileStore&) = delete;
    DataFileStore& operator=(const DataFileStore&) = delete;

    // Throws PelmoraError("Unable to write to <path>: <reason>") when the
    // data file cannot be created, nor the folder's lock file (the reason
    // the system's, "Permission denied", or what stands in the lock file's
    // place, "<folder>/Pelmora.lock is a symbolic link").
    void WriteValue(std::string_view section, std::string_view key, std::string_view value);

    // Writes the data file and closes it (throwing "Unable to write to
    // <path>: <reason>" when it cannot be written, "No space left on
    // device", "File too large" ...); the store lets its values go. The
    // closed file names the report of the form and year.
    ClosedDataFile Close();

private:
    // Writes the data file whole; nullopt when it is written, else why not.
    std::optional<std::string> Flush() const;
    // "Unable to write to <path>: <reason>".
    std::string WriteFailure(const std::string& reason) const;

    std::shared_ptr<DataFileLock> lock_;
    IniFile values_;
    std::string path_;
    std::string formName_;
    int assessYear_;
    bool created_ = false;
    bool closed_ = false;
};

} // namespace pelmora

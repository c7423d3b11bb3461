#include "store/DataFileStore.h"

#include "base/PelmoraError.h"
#include "files/AtomicFile.h"
#include "store/DataFileLock.h"

#include <filesystem>
#include <system_error>

namespace pelmora {

namespace fs = std::filesystem;

namespace {

// A regular file or a symbolic link (dangling or not) of that path: what a
// data file may replace. A folder is left alone.
bool FileOrLink(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return !ec && (fs::is_regular_file(status) || fs::is_symlink(status));
}

// Data files are readable and writable by their owner only.
constexpr mode_t DataFileMode = 0600;

} // namespace

std::string DataFileName(std::string_view formName, int assessYear)
{
    const reports::ReportEntry* report = reports::FindReport(formName, assessYear);
    return report ? std::string(report->dataFile) : std::string{};
}

DataFileStore::DataFileStore(std::string_view formName, int assessYear, StoreSettings settings)
    : lock_(std::make_shared<DataFileLock>(settings.exeFolder)),
      path_(settings.exeFolder + DataFileName(formName, assessYear)), formName_(formName),
      assessYear_(assessYear), settings_(std::move(settings))
{
    // Without the lock the older file stays: it may be another request's.
    std::error_code ec;
    if (lock_->Held() && FileOrLink(path_)) fs::remove(path_, ec); // a failed deletion is not reported
}

DataFileStore::~DataFileStore()
{
    if (created_ && !closed_) Flush();
}

bool DataFileStore::Flush() const
{
    if (!lock_->Held()) return false;
    try {
        ReplaceFile(path_, values_.Text(), DataFileMode);
        return true;
    } catch (const FileError&) {
    }
    // The file of the first write holds nothing yet; it must not stand for the data.
    std::error_code ec;
    if (FileOrLink(path_)) fs::remove(path_, ec);
    return false;
}

void DataFileStore::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!created_) {
        // The file comes into being with the first value, so that a folder we
        // cannot write to ends the request here.
        if (!Flush()) throw PelmoraError("Unable to write to " + path_);
        created_ = true;
    }
    values_.Write(section, key, value);
}

void DataFileStore::ShowReportForm()
{
    closed_ = true;
    if (created_ && !Flush()) throw PelmoraError("Unable to write to " + path_);
    ReportChoice choice{reports::FindReport(formName_, assessYear_), path_, {}};
    if (!choice.entry) return;
    choice.dataFileRead = [lock = std::weak_ptr<DataFileLock>(lock_)] {
        if (const std::shared_ptr<DataFileLock> held = lock.lock()) held->Release();
    };
    if (settings_.showReport) settings_.showReport(choice);
    lock_->Release();
}

} // namespace pelmora

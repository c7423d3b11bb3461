#include "store/DataFileStore.h"

#include "base/PelmoraError.h"
#include "files/AtomicFile.h"
#include "store/DataFileLock.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace pelmora {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t WriteBlock = 64 * 1024;

// A regular file or a symbolic link (dangling or not) of that path: what a
// data file may replace. A folder is left alone.
bool FileOrLink(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return !ec && (fs::is_regular_file(status) || fs::is_symlink(status));
}

} // namespace

std::string DataFileName(std::string_view formName, int assessYear)
{
    const ReportEntry* report = FindReport(formName, assessYear);
    return report ? std::string(report->dataFile) : std::string{};
}

DataFileStore::DataFileStore(std::string_view formName, int assessYear, const std::string& folder)
    : lock_(std::make_shared<DataFileLock>(folder)), path_(folder + DataFileName(formName, assessYear)),
      formName_(formName), assessYear_(assessYear)
{
    // Without the lock the older file stays: it may be another request's.
    std::error_code ec;
    if (lock_->Held() && FileOrLink(path_)) fs::remove(path_, ec); // a failed deletion is not reported
}

DataFileStore::~DataFileStore()
{
    if (created_ && !closed_) Flush();
}

std::optional<std::string> DataFileStore::Flush() const
{
    if (!lock_->Held()) return lock_->Obstacle();
    std::string reason;
    try {
        // Written a block at a time: the text is never held whole beside
        // the values.
        AtomicFile file(path_, DataFileMode);
        std::string block;
        values_.WriteText([&](std::string_view piece) {
            block += piece;
            if (block.size() >= WriteBlock) {
                file.Write(block);
                block.clear();
            }
        });
        file.Write(block);
        file.Commit();
        return std::nullopt;
    } catch (const FileError& error) {
        reason = error.Reason();
    }
    // The file of the first write holds nothing yet; it must not stand for the data.
    std::error_code ec;
    if (FileOrLink(path_)) fs::remove(path_, ec);
    return reason;
}

std::string DataFileStore::WriteFailure(const std::string& reason) const
{
    return "Unable to write to " + path_ + ": " + reason;
}

void DataFileStore::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!created_) {
        // The file comes into being with the first value, so that a folder we
        // cannot write to ends the request here.
        if (const std::optional<std::string> failure = Flush()) throw PelmoraError(WriteFailure(*failure));
        created_ = true;
    }
    values_.Write(section, key, value);
}

ClosedDataFile DataFileStore::Close()
{
    closed_ = true;
    if (created_)
        if (const std::optional<std::string> failure = Flush()) throw PelmoraError(WriteFailure(*failure));
    values_ = IniFile{};
    return {FindReport(formName_, assessYear_), path_, lock_};
}

} // namespace pelmora

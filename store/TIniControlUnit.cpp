#include "store/TIniControlUnit.h"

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

TIniControl::TIniControl(std::string_view formName, int assessYear, StoreSettings settings)
    : Lock_(std::make_shared<DataFileLock>(settings.exeFolder)),
      FilePath_(settings.exeFolder + DataFileName(formName, assessYear)), FormName_(formName),
      AssessYear_(assessYear), Settings_(std::move(settings))
{
    // Without the lock the older file stays: it may be another request's.
    std::error_code ec;
    if (Lock_->Held() && FileOrLink(FilePath_)) fs::remove(FilePath_, ec); // a failed deletion is not reported
}

TIniControl::~TIniControl()
{
    if (Created_ && !Closed_) Flush();
}

bool TIniControl::Flush() const
{
    if (!Lock_->Held()) return false;
    try {
        ReplaceFile(FilePath_, IniFile_.Text(), DataFileMode);
        return true;
    } catch (const FileError&) {
    }
    // The file of the first write holds nothing yet; it must not stand for the data.
    std::error_code ec;
    if (FileOrLink(FilePath_)) fs::remove(FilePath_, ec);
    return false;
}

std::string TIniControl::WriteFailure() const
{
    // A lock file that cannot be made says why: the data file could be.
    const std::string& obstacle = Lock_->Obstacle();
    return "Unable to write to " + FilePath_ + (obstacle.empty() ? "" : ": " + obstacle);
}

void TIniControl::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!Created_) {
        // The file comes into being with the first value, so that a folder we
        // cannot write to ends the request here.
        if (!Flush()) throw PelmoraError(WriteFailure());
        Created_ = true;
    }
    IniFile_.Write(section, key, value);
}

void TIniControl::ShowReportForm()
{
    Closed_ = true;
    if (Created_ && !Flush()) throw PelmoraError(WriteFailure());
    ReportChoice choice{reports::FindReport(FormName_, AssessYear_), FilePath_, {}};
    if (!choice.entry) return;
    choice.dataFileRead = [lock = std::weak_ptr<DataFileLock>(Lock_)] {
        if (const std::shared_ptr<DataFileLock> held = lock.lock()) held->Release();
    };
    if (Settings_.showReport) Settings_.showReport(choice);
    Lock_->Release();
}

} // namespace pelmora

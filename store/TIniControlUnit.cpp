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
    if (formName == "ITR1") return assessYear == 2010 ? "sITR1.WIN" : "ITR1.WIN";
    for (std::string_view n : {"ITR2", "ITR3", "ITR4", "ITR5", "ITR6", "ITR8"})
        if (formName == n) return std::string(n) + ".WIN";
    if (formName == "ACK" || formName == "ACK2010") return "ACK.WIN";
    return {};
}

ReportChoice ChooseReport(std::string_view formName, int assessYear)
{
    // Only 2010 and 2009 are told apart; every other year takes the earlier layouts.
    const bool y2010 = assessYear == 2010;
    const bool y2009 = assessYear == 2009;
    if (formName == "ACK") return {"TFormNewAcknowledgement", "frxReport1", {}, {}};
    if (formName == "ACK2010") return {"TFormNewAcknowledgement", "frxReport2", {}, {}};
    if (formName == "ITR8") return {"TFormITR8", "frxReport8", {}, {}};
    struct Row {
        std::string_view name;
        const char* earlierReport2009;
        const char* earlierReport;
    };
    static constexpr Row rows[] = {
        {"ITR1", "frxReport1", "frxReport1"},
        {"ITR2", "frxReport2", "frxReport2"},
        {"ITR3", "frxReport3", "frxReport3"},
        {"ITR4", "frxReport_2009_2010", "frxReport"},
        {"ITR5", "frxReport_2009_2010", "frxReport"},
        {"ITR6", "frxReport_2009_2010", "frxReport"},
    };
    for (const Row& r : rows) {
        if (formName != r.name) continue;
        const std::string form = "TForm" + std::string(r.name);
        if (y2010) return {form + "_2010", "frxReport1", {}, {}};
        return {form, y2009 ? r.earlierReport2009 : r.earlierReport, {}, {}};
    }
    return {};
}

TIniControl::TIniControl(std::string_view formName, int assessYear, StoreSettings settings)
    : Lock_(std::make_shared<DataFileLock>(settings.exeFolder)), ExeFolder_(settings.exeFolder), FormName_(formName),
      AssessYear_(assessYear), Settings_(std::move(settings))
{
    FilePath_ = ExeFolder_ + DataFileName(FormName_, AssessYear_);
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

void TIniControl::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (!Created_) {
        // The file comes into being with the first value, so that a folder we
        // cannot write to ends the request here.
        if (!Flush()) throw PelmoraError("Unable to write to " + FilePath_);
        Created_ = true;
    }
    IniFile_.Write(section, key, value);
}

void TIniControl::ShowReportForm()
{
    Closed_ = true;
    if (Created_ && !Flush()) throw PelmoraError("Unable to write to " + FilePath_);
    ReportChoice choice = ChooseReport(FormName_, AssessYear_);
    if (choice.formClass.empty()) return;
    choice.dataFile = FilePath_;
    choice.dataFileRead = [lock = std::weak_ptr<DataFileLock>(Lock_)] {
        if (const std::shared_ptr<DataFileLock> held = lock.lock()) held->Release();
    };
    if (Settings_.showReport) Settings_.showReport(choice);
    Lock_->Release();
}

} // namespace pelmora

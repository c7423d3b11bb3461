#pragma once

#include "store/DataFileStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::test {

// A folder of its own for one test, removed afterwards; it plays the part of
// the executable's folder where the data files go.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder with its trailing separator, as the store wants it.
    std::string WithSeparator() const { return path_.string() + "/"; }
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// The path of a sample return under samples/.
std::string SamplePath(const std::string& name);

// The path of expected data under tests/expected/.
std::string ExpectedPath(const std::string& name);

// Everything a report shower was asked to show.
struct ShownReports {
    std::vector<ReportChoice> shown;
    ReportShower Shower();
};

// A file's whole text; empty for a file that cannot be read.
std::string ReadText(const std::string& path);

} // namespace pelmora::test

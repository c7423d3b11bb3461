/*
 * Provides per-test temporary folders, paths into the samples and expected-data trees, a recorder
 * of shown reports, and whole-file reading.
 */
#include "tests/support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

namespace pelmora::test {

TempFolder::TempFolder()
{
    std::random_device random;
    // A random number in the name keeps concurrent tests apart; create_directories also makes any
    // missing parents.
    path_ = std::filesystem::temp_directory_path() / ("pelmora-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Owner rights are added first, so a folder a test made read-only can still be removed; the
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const
{
    const std::string path = (path_ / name).string();
    // Binary mode writes the content byte for byte, without newline translation.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string SamplePath(const std::string& name) { return std::string(PELMORA_SAMPLES_DIR) + "/" + name; }

std::string ExpectedPath(const std::string& name) { return std::string(PELMORA_EXPECTED_DIR) + "/" + name; }

ReportShower ShownReports::Shower()
{
    // The lambda captures this, so the ShownReports must outlive every call of the shower.
    return [this](const ReportChoice& choice) { shown.push_back(choice); };
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace pelmora::test

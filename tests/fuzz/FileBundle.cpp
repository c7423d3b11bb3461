#include "FileBundle.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pelmora::fuzz {

namespace {

constexpr std::string_view Marker = "==> ";

bool FitName(std::string_view name)
{
    const auto fit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
               || c == '_';
    };
    return !name.empty() && name.size() <= 100 && name.front() != '.' && std::all_of(name.begin(), name.end(), fit);
}

} // namespace

std::vector<BundledFile> Unbundle(std::string_view bundle)
{
    std::vector<BundledFile> files;
    // Where each marker line begins: at the start or after a line break.
    std::vector<std::size_t> starts;
    if (bundle.starts_with(Marker)) starts.push_back(0);
    for (std::size_t at = bundle.find(std::string("\n").append(Marker)); at != std::string_view::npos;
         at = bundle.find(std::string("\n").append(Marker), at + 1))
        starts.push_back(at + 1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t nameFrom = starts[i] + Marker.size();
        const std::size_t lineEnd = std::min(bundle.find('\n', nameFrom), bundle.size());
        // The line break before the next marker belongs to the marker.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : bundle.size();
        const std::string_view name = bundle.substr(nameFrom, lineEnd - nameFrom);
        if (!FitName(name)) continue;
        const std::size_t from = std::min(lineEnd + 1, end);
        files.push_back({std::string(name), std::string(bundle.substr(from, end - from))});
    }
    return files;
}

std::string Bundle(const std::vector<BundledFile>& files)
{
    std::string bundle;
    for (const BundledFile& file : files) {
        if (!bundle.empty()) bundle += '\n';
        bundle.append(Marker).append(file.name).append("\n").append(file.bytes);
    }
    return bundle;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace pelmora::fuzz

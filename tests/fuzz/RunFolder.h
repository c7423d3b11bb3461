#pragma once

// A temporary folder of the fuzzer's own, made when first asked for and
// removed with what it holds when the fuzzer ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace pelmora::fuzz {

inline const std::filesystem::path& RunFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::string pattern = (std::filesystem::temp_directory_path() / "pelmora-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data())) std::abort();
            path = pattern;
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

} // namespace pelmora::fuzz

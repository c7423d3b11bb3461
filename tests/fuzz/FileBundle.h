#pragma once

// Several files in one input of a fuzzer, so that the fuzzer changes them
// together: each file is a line "==> NAME" and then its bytes, up to the
// next such line or the end.
//
//   ==> ITR1-2010.xml
//   <report> ... </report>
//   ==> Frame2010.xml
//   <fragments> ... </fragments>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::fuzz {

struct BundledFile {
    std::string name;
    std::string bytes;
};

// The files of a bundle in their order. A name is a file name of letters,
// digits, '.', '-' and '_', not beginning with '.', at most 100 characters:
// a file with any other name is left out, so that no file of a bundle
// lands outside the folder it is written to.
std::vector<BundledFile> Unbundle(std::string_view bundle);

// The bundle of files that Unbundle reads back.
std::string Bundle(const std::vector<BundledFile>& files);

// The bytes of a file that goes into a bundle or holds one; throws
// std::runtime_error when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace pelmora::fuzz

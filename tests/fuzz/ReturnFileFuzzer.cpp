// Takes any bytes as a return file: recognition (Browse), then the Form and
// the Acknowledgement requests, their data files written to a temporary
// folder and no report shown. A request may end with the program's own
// error (PelmoraError), as the window shows it; anything else (a crash, a
// sanitizer's report, another exception) is a fault.

#include "base/PelmoraError.h"
#include "session/ReturnSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A folder of its own for the run, removed when the fuzzer ends.
struct RunFolder {
    std::string path; // with its trailing separator
    RunFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "pelmora-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    ~RunFolder()
    {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const std::string& Folder()
{
    static const RunFolder folder;
    return folder.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "return.xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    pelmora::ReturnSession session({Folder(), {}});
    if (!session.Browse(path).empty()) return 0;
    try {
        session.PrintForm();
    } catch (const pelmora::PelmoraError&) {
    }
    try {
        session.PrintAcknowledgement();
    } catch (const pelmora::PelmoraError&) {
    }
    return 0;
}

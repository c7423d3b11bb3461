// Takes any bytes as a return file: recognition (Browse), then the Form and
// the Acknowledgement requests, their data files written to a temporary
// folder and no report shown. A request may end with the program's own
// error (PelmoraError), as the window shows it; anything else (a crash, a
// sanitizer's report, another exception) is a fault.

#include "RunFolder.h"
#include "base/PelmoraError.h"
#include "session/ReturnSession.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = pelmora::fuzz::RunFolder().string() + "/";
    const std::string path = folder + "return.xml";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    pelmora::ReturnSession session({folder, {}});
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

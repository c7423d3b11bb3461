// Takes a layout with its fragment files and a data file, bundled in one
// input (FileBundle.h), and makes the report of them as the window does
// (BundledReport.h). A layout or a data file that the program refuses ends
// a run with its error (LayoutError, PreparationError), as the window shows
// it; anything else (a crash, a sanitizer's report, another exception) is a
// fault.

#include "BundledReport.h"
#include "FileBundle.h"
#include "RunFolder.h"
#include "engine/Errors.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string emblem = [] {
        std::ifstream in(PELMORA_SOURCE_DIR "/reports/layouts/emblem.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::vector<pelmora::fuzz::BundledFile> files =
        pelmora::fuzz::Unbundle(std::string_view(reinterpret_cast<const char*>(data), size));
    if (files.empty()) return 0;
    try {
        pelmora::fuzz::MakeBundledReport(files, pelmora::fuzz::RunFolder(), emblem);
    } catch (const pelmora::engine::LayoutError&) {
    } catch (const pelmora::engine::PreparationError&) {
    }
    return 0;
}

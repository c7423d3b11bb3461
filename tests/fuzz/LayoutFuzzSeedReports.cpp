// Makes the report of every seed of the layout fuzzer as the fuzzer makes
// the report of its input (BundledReport.h): a seed whose layout or data
// file the program refuses (a file the layout names left out of the bundle)
// would start the fuzzer from an error rather than from the report, so any
// refusal fails, named with its seed.
//   pelmora_layout_fuzz_seed_reports SEEDS-FOLDER EMBLEM.png

#include "BundledReport.h"
#include "FileBundle.h"
#include "RunFolder.h"
#include "engine/Errors.h"

#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pelmora_layout_fuzz_seed_reports SEEDS-FOLDER EMBLEM.png\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == ".bundle") seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    const std::string emblem = pelmora::fuzz::ReadFile(argv[2]);
    int refused = 0;
    for (const fs::path& seed : seeds) {
        try {
            pelmora::fuzz::MakeBundledReport(pelmora::fuzz::Unbundle(pelmora::fuzz::ReadFile(seed)),
                                             pelmora::fuzz::RunFolder(), emblem);
        } catch (const pelmora::engine::ReportError& error) {
            std::cerr << seed.filename().string() << ": " << error.what() << "\n";
            ++refused;
        }
    }
    std::cout << seeds.size() - refused << " of " << seeds.size() << " seeds make their report\n";
    return seeds.empty() || refused > 0 ? 1 : 0;
}

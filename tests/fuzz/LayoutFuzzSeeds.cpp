// Makes the seeds of the layout fuzzer: for each layout of the report
// table, a bundle (FileBundle.h) of the layout, the fragment files it names
// and the data file that a sample return of its form and year writes; one
// seed per layout, from the first such sample.
//   pelmora_layout_fuzz_seeds SAMPLES-FOLDER LAYOUTS-FOLDER SEEDS-FOLDER

#include "FileBundle.h"
#include "base/PelmoraError.h"
#include "session/ReturnSession.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layout and, after it, every fragment file it names, directly or
// through other fragment files: every file of the folder that an attribute
// names, alone or before the name of one of its geometries ("FILE#NAME"; a
// fragment file may be named by a parameter of an include).
std::vector<pelmora::fuzz::BundledFile> LayoutFiles(const fs::path& folder, const std::string& layout)
{
    static const std::regex named("=\"([A-Za-z0-9_.-]+\\.xml)(#[^\"]*)?\"");
    std::vector<pelmora::fuzz::BundledFile> files{{layout, pelmora::fuzz::ReadFile(folder / layout)}};
    std::set<std::string> taken{layout};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string text = files[i].bytes;
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
            if (fs::is_regular_file(folder / (*m)[1].str()) && taken.insert((*m)[1]).second)
                files.push_back({(*m)[1], pelmora::fuzz::ReadFile(folder / (*m)[1].str())});
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: pelmora_layout_fuzz_seeds SAMPLES-FOLDER LAYOUTS-FOLDER SEEDS-FOLDER\n";
        return 2;
    }
    const fs::path samples = argv[1], layouts = argv[2], seeds = argv[3];
    fs::remove_all(seeds);
    fs::create_directories(seeds);
    std::vector<fs::path> returns;
    for (const fs::directory_entry& entry : fs::directory_iterator(samples))
        if (entry.path().extension() == ".xml") returns.push_back(entry.path());
    std::sort(returns.begin(), returns.end());

    const fs::path work = fs::temp_directory_path() / ("pelmora-layout-seeds-" + std::to_string(getpid()));
    fs::create_directories(work);
    std::set<std::string> seeded;
    try {
        for (const fs::path& sample : returns) {
            pelmora::ReturnSession session({work.string() + "/", [&](const pelmora::ReportChoice& choice) {
                                                const std::string layout(choice.entry->layoutFile);
                                                if (!seeded.insert(layout).second) return;
                                                std::vector<pelmora::fuzz::BundledFile> files = LayoutFiles(layouts, layout);
                                                files.push_back({std::string(choice.entry->dataFile), pelmora::fuzz::ReadFile(choice.dataFile)});
                                                std::ofstream(seeds / (fs::path(layout).stem().string() + ".bundle"), std::ios::binary)
                                                    << pelmora::fuzz::Bundle(files);
                                            }});
            if (!session.Browse(sample.string()).empty()) continue;
            for (auto print : {&pelmora::ReturnSession::PrintForm, &pelmora::ReturnSession::PrintAcknowledgement}) {
                try {
                    (session.*print)();
                } catch (const pelmora::PelmoraError&) {
                    // a sample that the program refuses seeds nothing
                }
            }
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    std::cout << seeded.size() << " seeds in " << seeds.string() << "\n";
    return 0;
}

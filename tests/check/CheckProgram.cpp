// pelmora-check: runs a return through the program without its window.
//
//   pelmora-check RETURN.xml OUTPUT-FOLDER
//
// Runs Browse on the file, then the Form and the Acknowledgement requests as
// the window does, and copies each request's data file into the output
// folder. Any warning or error the window would show is printed to standard
// error and makes the exit status non-zero.

#include "app/core/ReturnSession.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ExecutableFolder(const char* argv0)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path().string() + "/";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: pelmora-check RETURN.xml OUTPUT-FOLDER\n";
        return 2;
    }
    const fs::path output = argv[2];
    fs::create_directories(output);

    std::vector<pelmora::ReportChoice> shown;
    pelmora::ReturnSession session({ExecutableFolder(argv[0]), [&](const pelmora::ReportChoice& c) { shown.push_back(c); }});

    bool failed = false;
    auto report = [&](const std::string& what, const std::string& text) {
        std::cerr << what << ": " << text << "\n";
        failed = true;
    };

    if (std::string warning = session.Browse(std::string(argv[1])); !warning.empty()) {
        report("Browse", warning);
        return 1;
    }
    const struct {
        const char* name;
        std::string (pelmora::ReturnSession::*run)();
    } requests[] = {{"Form", &pelmora::ReturnSession::PrintForm},
                    {"Acknowledgement", &pelmora::ReturnSession::PrintAcknowledgement}};
    for (const auto& request : requests) {
        try {
            if (std::string warning = (session.*request.run)(); !warning.empty()) report(request.name, warning);
        } catch (const std::exception& error) {
            report(request.name, error.what());
        }
    }
    for (const pelmora::ReportChoice& choice : shown) {
        const fs::path file = choice.dataFile;
        fs::copy_file(file, output / file.filename(), fs::copy_options::overwrite_existing);
        std::cout << (output / file.filename()).string() << "\t" << choice.formClass << "\t" << choice.report << "\n";
    }
    return failed ? 1 : 0;
}

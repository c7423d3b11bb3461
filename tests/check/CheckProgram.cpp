// pelmora-check: runs a return through the program without its window.
//
//   pelmora-check [--no-png] RETURN.xml OUTPUT-FOLDER
//
// Runs Browse on the file, then the Form and the Acknowledgement requests as
// the window does, and copies each request's data file into the output
// folder. Each request's report is prepared as the preview would show it and
// written beside its data file as a PDF and, unless --no-png is given, as one
// PNG per sheet (ITR1.pdf, ITR1-1.png, ITR1-2.png ...), drawn by the
// preview's painter; a sheet that is all grey is an 8-bit grey PNG. Any
// warning or error the window would show is printed to standard error and
// makes the exit status non-zero.

#include "session/ReturnSession.h"
#include "engine/Expressions.h"
#include "engine/ReportFiles.h"
#include "reports/ReportPreparation.h"
#include "tests/check/SheetPngs.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int PngDotsPerInch = 150;

std::string ExecutableFolder(const char* argv0)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0);
    return self.parent_path().string() + "/";
}

// Prepares the report of a request and writes its PDF and, when asked, its PNGs.
void WriteReport(const pelmora::ReportChoice& choice, const fs::path& output, bool pngs)
{
    const pelmora::reports::PreparedChoice prepared =
        pelmora::reports::PrepareReport(choice, pelmora::reports::LayoutsFolder());
    const std::string stem = fs::path(choice.dataFile).stem().string();
    const fs::path pdf = output / (stem + ".pdf");
    if (!pelmora::engine::WritePdf(prepared.report, QString::fromStdString(pdf.string())))
        throw std::runtime_error("Unable to write to " + pdf.string());
    std::cout << pdf.string() << "\n";
    if (!pngs) return;
    const QStringList files = pelmora::check::WriteSheetPngs(prepared.report, QString::fromStdString(output.string()),
                                                             QString::fromStdString(stem), PngDotsPerInch);
    if (files.size() != int(prepared.report.sheets.size()))
        throw std::runtime_error("Unable to write the pages to " + output.string());
    for (const QString& png : files) std::cout << png.toStdString() << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    const bool pngs = !(argc == 4 && std::string(argv[1]) == "--no-png");
    if (argc != (pngs ? 3 : 4)) {
        std::cerr << "usage: pelmora-check [--no-png] RETURN.xml OUTPUT-FOLDER\n";
        return 2;
    }
    const std::string returnFile = argv[argc - 2];
    const fs::path output = fs::absolute(argv[argc - 1]);
    // Text is measured and drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    fs::create_directories(output);

    std::vector<pelmora::ReportChoice> shown;
    pelmora::ReturnSession session({ExecutableFolder(argv[0]), [&](const pelmora::ReportChoice& c) {
                                        shown.push_back(c);
                                        WriteReport(c, output, pngs);
                                    }});

    bool failed = false;
    auto report = [&](const std::string& what, const std::string& text) {
        std::cerr << what << ": " << text << "\n";
        failed = true;
    };

    if (std::string warning = session.Browse(returnFile); !warning.empty()) {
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
        } catch (const pelmora::engine::PreparationError& error) {
            report(request.name, pelmora::engine::PreparationErrorText(error.what()).toStdString());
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

// pelmora-check: runs a return through the program without its window.
//
//   pelmora-check [--no-png] RETURN.xml OUTPUT-FOLDER
//
// Runs Browse on the file, then the Form and the Acknowledgement requests as
// the window does, and copies each request's data file into the output
// folder, printing the copy's path and the layout file of the request's
// report. Each request's report is prepared as the preview would show it and
// written beside its data file as a PDF and, unless --no-png is given, as one
// PNG per sheet (ITR1.pdf, ITR1-1.png, ITR1-2.png ...), drawn by the
// preview's painter; a sheet that is all grey is an 8-bit grey PNG. Any
// warning or error the window would show, and any file that cannot be
// written, is printed to standard error and makes the exit status non-zero.
//
// Every file is written whole under a temporary name and then takes its
// name, replacing a file or a link of that name (a link's target is never
// written); a file that cannot be written leaves nothing under its name. A
// request holds the data files beside the executable until its data file is
// copied and read, so that runs side by side each print their own return.

#include "base/Branding.h"
#include "engine/Errors.h"
#include "engine/ReportFiles.h"
#include "engine/export/PdfExport.h"
#include "files/AtomicFile.h"
#include "files/PendingFiles.h"
#include "files/ShownText.h"
#include "reports/ReportPreparation.h"
#include "session/ReturnSession.h"
#include "store/DataFileStore.h"

#include <QGuiApplication>

#include <filesystem>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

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

// Copies a request's data file into the output folder.
void CopyDataFile(const pelmora::ReportChoice& choice, const fs::path& output)
{
    std::ifstream in(choice.dataFile, std::ios::binary);
    std::ostringstream content;
    if (!(in && content << in.rdbuf())) throw std::runtime_error("Unable to read " + choice.dataFile);
    const fs::path copy = output / fs::path(choice.dataFile).filename();
    pelmora::ReplaceFile(copy.string(), content.str(), pelmora::DataFileMode);
    std::cout << copy.string() << "\t" << choice.entry->layoutFile << "\n";
}

// Copies the data file of a request, prepares its report and writes its PDF
// and, when asked, its PNGs, each sheet as soon as it is prepared: a report
// of many sheets is never held whole. A PNG that cannot be written is
// reported once the PDF is written.
void WriteReport(const pelmora::ReportChoice& choice, const fs::path& output, bool pngs)
{
    CopyDataFile(choice, output);
    // Reading the data file lets the next request beside the executable in.
    pelmora::reports::ChosenReport chosen(choice, pelmora::reports::LayoutsFolder());
    const std::string stem = fs::path(choice.dataFile).stem().string();
    const fs::path pdfPath = output / (stem + ".pdf");
    pelmora::engine::exports::OutputFiles files;
    pelmora::engine::exports::PdfSheets pdf(files, QString::fromStdString(pdfPath.string()),
                                            QString::fromStdString(chosen.Name()));
    std::optional<pelmora::engine::PngFiles> pictures;
    if (pngs) pictures.emplace(QString::fromStdString(output.string()), QString::fromStdString(stem), PngDotsPerInch);
    std::exception_ptr pictureFailure;
    chosen.Prepare(std::nullopt, [&](pelmora::engine::Sheet&& sheet) {
        pdf.Add(sheet);
        try {
            if (pictures && !pictureFailure) pictures->Add(sheet);
        } catch (const std::exception&) {
            pictureFailure = std::current_exception();
        }
    });
    pdf.Finish();
    files.Commit();
    std::cout << pdfPath.string() << "\n";
    if (pictureFailure) std::rethrow_exception(pictureFailure);
    if (!pictures) return;
    for (const QString& png : pictures->Commit()) std::cout << png.toStdString() << "\n";
}

// The text of an error that ends a request.
std::string ErrorText(const std::exception& error)
{
    if (const auto* stopped = dynamic_cast<const pelmora::engine::ReportError*>(&error))
        return pelmora::engine::ReportErrorText(*stopped).toStdString();
    return error.what();
}

// Makes the output folder; an empty text when it stands, else why not.
std::string MakeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    return ec ? "Unable to make the folder " + folder.string() + ": " + ec.message() : std::string();
}

int Run(const std::string& returnFile, const fs::path& output, bool pngs, const std::string& exeFolder)
{
    if (const std::string failure = MakeFolder(output); !failure.empty()) {
        std::cerr << pelmora::ShownText(failure) << "\n";
        return 1;
    }
    pelmora::ReturnSession session({exeFolder, [&](const pelmora::ReportChoice& c) { WriteReport(c, output, pngs); }});

    bool failed = false;
    auto report = [&](const std::string& what, const std::string& text) {
        std::cerr << what << ": " << pelmora::ShownText(text) << "\n";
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
        } catch (const std::exception& error) {
            report(request.name, ErrorText(error));
        }
    }
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool pngs = !(argc == 4 && std::string(argv[1]) == "--no-png");
    if (argc != (pngs ? 3 : 4)) {
        std::cerr << "usage: pelmora-check [--no-png] RETURN.xml OUTPUT-FOLDER\n";
        return 2;
    }
    pelmora::RemoveTemporaryFilesOnTermination();
    // Text is measured and drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The program's name, which the PDFs it writes give as their creator.
    QGuiApplication::setApplicationName(QString::fromLatin1(pelmora::ProgramName));
    try {
        return Run(argv[argc - 2], fs::absolute(argv[argc - 1]), pngs, ExecutableFolder(argv[0]));
    } catch (const std::exception& error) {
        std::cerr << pelmora::ShownText(error.what()) << "\n";
    } catch (...) {
        std::cerr << "An unknown error ended the run\n";
    }
    return 1;
}

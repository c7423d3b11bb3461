// Exports a report of many sheets under the limits a test asks for, in a
// process of its own:
//
//   pelmora_export_child SUFFIX PATH [small-files] [unprivileged]
//
// SUFFIX chooses the format by its file suffix ("pdf", "csv" ...). Prints
// "written" or the export's error on standard output. Like the program, it
// removes its temporary files when SIGTERM ends it.

#include "engine/export/ExportError.h"
#include "engine/export/ExportFormats.h"
#include "tests/export/ExportTestSupport.h"
#include "files/PendingFiles.h"
#include "tests/support/ChildLimits.h"

#include <QGuiApplication>

#include <cstdint>
#include <iostream>
#include <string>

using namespace pelmora;
using namespace pelmora::engine::exports;

namespace {

// The sheets of the two-sheet report many times over, each text with a
// number of its own, so that every format, compressed or not, writes well
// past test::SmallFileLimit.
engine::PreparedReport ManySheetReport()
{
    engine::PreparedReport many = test::TwoSheetReport();
    many.sheets.clear();
    int number = 0;
    for (int copy = 0; copy < 40; ++copy)
        for (engine::Sheet sheet : test::TwoSheetReport().sheets) {
            for (engine::PreparedItem& item : sheet.items)
                if (auto* text = std::get_if<engine::PreparedText>(&item))
                    text->text += QStringLiteral(" %1").arg(std::uint64_t(++number) * 0x9E3779B97F4A7C15ull);
            many.sheets.push_back(std::move(sheet));
        }
    return many;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: pelmora_export_child SUFFIX PATH [small-files] [unprivileged]\n";
        return 2;
    }
    RemoveTemporaryFilesOnTermination();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    test::ChildLimits limits;
    for (int i = 3; i < argc; ++i) {
        limits.smallFiles |= std::string(argv[i]) == "small-files";
        limits.unprivileged |= std::string(argv[i]) == "unprivileged";
    }
    const engine::PreparedReport report = ManySheetReport();
    if (!test::ApplyChildLimits(limits)) {
        std::cout << "the limits cannot be applied";
        return 1;
    }
    for (const FormatEntry& entry : Formats()) {
        if (entry.suffix != argv[1]) continue;
        try {
            ExportReport(report, entry.format, QString::fromLocal8Bit(argv[2]));
            std::cout << "written";
        } catch (const ExportError& error) {
            std::cout << error.what();
        }
        return 0;
    }
    std::cout << "no format of the suffix " << argv[1];
    return 1;
}

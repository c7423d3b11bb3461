// TIFF: one file of as many pages as the report has sheets, each page the
// sheet's picture at the chosen resolution, LZW-compressed (libtiff, through
// its plugin).

#include "engine/ReportFiles.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Plugin.h"
#include "engine/export/Writers.h"
#include "engine/export/plugins/TiffPlugin.h"

#include <memory>

namespace pelmora::engine::exports {

void WriteTiffExport(const ExportJob& job)
{
    const TiffPlugin& tiff = Plugin<TiffPlugin>("tiff");
    const AtomicFile& file = job.files.Add(job.path);
    const std::unique_ptr<void, void (*)(void*)> pages(tiff.open(file.Descriptor(), job.path), tiff.close);
    const int dpi = job.options.dotsPerInch;
    const std::size_t count = job.report.sheets.size();
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t index, const Sheet& sheet) {
                        tiff.addPage(pages.get(), SheetImage(sheet, dpi), dpi, index, count, job.path);
                    }},
               job.progress);
    tiff.finish(pages.get(), job.path);
}

} // namespace pelmora::engine::exports

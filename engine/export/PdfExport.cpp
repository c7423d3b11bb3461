// PDF: one page per sheet drawn by the report's painter, so text stays text
// with its fonts embedded, frames, lines and check boxes stay vectors and
// pictures are compressed. The file has no outline and no restrictions:
// printing, changing, copying and annotating are all permitted.

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

#include <QFile>

namespace pelmora::engine::exports {

void WritePdfExport(const ExportJob& job)
{
    QFile device;
    OpenDevice(device, job.files.Add(job.path), job.path);
    PdfFile pdf(&device, job.report);
    if (!pdf.IsOpen()) throw ExportError(WriteFailure(job.path, QStringLiteral("the file cannot be opened")));
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t, const Sheet& sheet) {
                        pdf.AddSheet(sheet);
                        CheckWritten(device, job.path); // a full disk ends the export at once
                    }},
               job.progress);
    if (!pdf.Finish()) throw ExportError(WriteFailure(job.path, QStringLiteral("the file cannot be written")));
    CheckWritten(device, job.path);
}

} // namespace pelmora::engine::exports

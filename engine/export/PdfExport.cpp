// PDF: one page per sheet drawn by the report's painter, so text stays text
// with its fonts embedded, frames, lines and check boxes stay vectors and
// pictures are compressed. The file has no outline and no restrictions:
// printing, changing, copying and annotating are all permitted.

#include "engine/ReportFiles.h"
#include "engine/export/ExportError.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

void WritePdfExport(const ExportJob& job)
{
    const QString temporary = job.files.Add(job.path);
    PdfFile pdf(temporary, job.report);
    if (!pdf.IsOpen()) throw ExportError(WriteFailure(job.path, QStringLiteral("the file cannot be opened")));
    WalkReport(job.report, {.beginSheet = [&](std::size_t, const Sheet& sheet) { pdf.AddSheet(sheet); }}, job.progress);
    if (!pdf.Finish()) throw ExportError(WriteFailure(job.path, QStringLiteral("the file cannot be written")));
}

} // namespace pelmora::engine::exports

// PDF: one page per sheet drawn by the report's painter, so text stays text
// with its fonts embedded, frames, lines and check boxes stay vectors and
// pictures are compressed. The file has no outline and no restrictions:
// printing, changing, copying and annotating are all permitted.

#include "engine/export/PdfExport.h"

#include "engine/export/ExportError.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

namespace {

// The device is opened on the file before the PDF writer is made on it.
QFile& Opened(QFile& device, const AtomicFile& file, const QString& path)
{
    OpenDevice(device, file, path);
    return device;
}

} // namespace

PdfSheets::PdfSheets(OutputFiles& files, const QString& path, const QString& title)
    : path_(path), pdf_(&Opened(device_, files.Add(path), path), title)
{
}

void PdfSheets::Add(const Sheet& sheet)
{
    if (!pdf_.AddSheet(sheet)) throw ExportError(WriteFailure(path_, QStringLiteral("the file cannot be opened")));
    CheckWritten(device_, path_); // a full disk ends the export at once
}

void PdfSheets::Finish()
{
    if (!pdf_.Finish()) throw ExportError(WriteFailure(path_, QStringLiteral("the file cannot be written")));
    CheckWritten(device_, path_);
}

void WritePdfExport(const ExportJob& job)
{
    PdfSheets pdf(job.files, job.path, QString::fromStdString(job.report.name));
    WalkReport(job.report, {.beginSheet = [&](std::size_t, const Sheet& sheet) { pdf.Add(sheet); }}, job.progress);
    pdf.Finish();
}

} // namespace pelmora::engine::exports

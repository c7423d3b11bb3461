// Text for matrix printers, written to a file.

#include "engine/export/MatrixText.h"
#include "engine/export/OutputFiles.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

void WriteMatrixTextExport(const ExportJob& job)
{
    WriteWholeFile(job.files, job.path, MatrixText(job.report, job.progress));
}

} // namespace pelmora::engine::exports

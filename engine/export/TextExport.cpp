// Simple text: the texts of each sheet on the lines and at the characters
// where they are printed, in UTF-8; no frames, no empty lines, a form feed
// between sheets.

#include "engine/export/OutputFiles.h"
#include "engine/export/TextGrid.h"
#include "engine/export/Writers.h"

namespace pelmora::engine::exports {

void WriteTextExport(const ExportJob& job)
{
    QString text;
    WalkReport(job.report,
               {.beginSheet =
                    [&](std::size_t index, const Sheet& sheet) {
                        if (index > 0) text += QLatin1Char('\f');
                        for (const QString& line : GridLines(CharacterGrid(sheet, job.report.style)))
                            if (!line.isEmpty()) text += line + QLatin1Char('\n');
                    }},
               job.progress);
    WriteWholeFile(job.files, job.path, text.toUtf8());
}

} // namespace pelmora::engine::exports

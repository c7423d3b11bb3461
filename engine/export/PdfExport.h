#pragma once

#include "engine/PreparedReport.h"
#include "engine/ReportFiles.h"
#include "engine/export/OutputFiles.h"

#include <QFile>
#include <QString>

namespace pelmora::engine::exports {

// The PDF export of a report whose sheets come one by one, as they are
// prepared: the file is one of the export's output files, named when they
// are committed. Add and Finish throw ExportError with the reason when the
// file cannot be written.
class PdfSheets {
public:
    PdfSheets(OutputFiles& files, const QString& path, const QString& title);
    void Add(const Sheet& sheet);
    void Finish();

private:
    QString path_;
    QFile device_;
    PdfFile pdf_;
};

} // namespace pelmora::engine::exports

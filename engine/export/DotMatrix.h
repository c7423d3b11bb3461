#pragma once

#include "engine/export/ReportWalker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelmora::engine::exports {

// A print job for a dot-matrix printer in ESC/P, escape model 0: the
// printer is reset (ESC @), then the matrix text of the report follows as
// plain text, a form feed after every sheet; no graphic frames, no other
// control codes.
QByteArray DotMatrixJob(const PreparedReport& report, const Progress& progress = {});

// The printers that CUPS knows. CUPS is reached through its plugin: both
// functions throw ExportError when it cannot be loaded.
QStringList CupsPrinters();

// Sends a job unchanged ("raw") to a CUPS printer. Throws ExportError with
// CUPS's reason when the job is not taken.
void PrintRaw(const QString& printer, const QString& title, const QByteArray& job);

} // namespace pelmora::engine::exports

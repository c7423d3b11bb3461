#include "engine/export/DotMatrix.h"

#include "engine/export/MatrixText.h"
#include "engine/export/Plugin.h"
#include "engine/export/plugins/CupsPlugin.h"

namespace pelmora::engine::exports {

namespace {

constexpr char ResetPrinter[] = "\x1b@";

} // namespace

QByteArray DotMatrixJob(const PreparedReport& report, const Progress& progress)
{
    return QByteArray(ResetPrinter) + MatrixText(report, progress);
}

QStringList CupsPrinters() { return Plugin<CupsPlugin>("cups").printers(); }

void PrintRaw(const QString& printer, const QString& title, const QByteArray& job)
{
    Plugin<CupsPlugin>("cups").printRaw(printer, title, job);
}

} // namespace pelmora::engine::exports

#include "engine/export/plugins/CupsPlugin.h"

#include "engine/export/ExportError.h"
#include "engine/export/Plugin.h"

#include <cups/cups.h>

namespace pelmora::engine::exports {

namespace {

QString CupsFailure() { return QString::fromUtf8(cupsLastErrorString()); }

QStringList Printers()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString::fromUtf8(dests[i].name);
    cupsFreeDests(count, dests);
    return names;
}

void PrintRaw(const QString& printer, const QString& title, const QByteArray& job)
{
    const QByteArray name = printer.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (id == 0) throw ExportError(QStringLiteral("The printer %1 takes no job: %2").arg(printer, CupsFailure()));
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), id, jobTitle.constData(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.constData(), size_t(job.size())) != HTTP_STATUS_CONTINUE
        || cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) {
        const QString reason = CupsFailure();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
        throw ExportError(QStringLiteral("The job for the printer %1 was not printed: %2").arg(printer, reason));
    }
}

constexpr CupsPlugin Table{Printers, PrintRaw};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)

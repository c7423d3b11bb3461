#include "engine/Errors.h"

namespace pelmora::engine {

QString ReportErrorText(const ReportError& error)
{
    return QString::fromUtf8(ReportErrorHeading) + QLatin1Char('\n') + QString::fromStdString(error.what());
}

} // namespace pelmora::engine

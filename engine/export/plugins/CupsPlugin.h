#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelmora::engine::exports {

// CUPS: the printers it knows and raw jobs sent to them (plugin "cups"); the
// functions are those of DotMatrix.h.
struct CupsPlugin {
    QStringList (*printers)();
    void (*printRaw)(const QString& printer, const QString& title, const QByteArray& job);
};

} // namespace pelmora::engine::exports

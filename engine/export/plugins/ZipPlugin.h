#pragma once

#include <QByteArray>
#include <QDateTime>

namespace pelmora::engine::exports {

// minizip: a zip file written entry by entry (plugin "zip").
struct ZipPlugin {
    // Opens a new zip file by its path; nullptr when it cannot be.
    void* (*open)(const char* path);
    // Adds an entry, deflated or stored, stamped with the time; false when
    // it cannot be written.
    bool (*add)(void* zip, const QByteArray& name, const QByteArray& data, bool compress, const QDateTime& time);
    // Closes the file, written or not; false when it could not be written.
    bool (*close)(void* zip);
};

} // namespace pelmora::engine::exports

#include "engine/export/plugins/ZipPlugin.h"

#include "engine/export/Plugin.h"

#include <minizip/zip.h>

namespace pelmora::engine::exports {

namespace {

zip_fileinfo Stamp(const QDateTime& time)
{
    zip_fileinfo info{};
    info.tmz_date.tm_year = uInt(time.date().year());
    info.tmz_date.tm_mon = uInt(time.date().month() - 1);
    info.tmz_date.tm_mday = uInt(time.date().day());
    info.tmz_date.tm_hour = uInt(time.time().hour());
    info.tmz_date.tm_min = uInt(time.time().minute());
    info.tmz_date.tm_sec = uInt(time.time().second());
    return info;
}

void* Open(const char* path) { return zipOpen(path, APPEND_STATUS_CREATE); }

bool Add(void* zip, const QByteArray& name, const QByteArray& data, bool compress, const QDateTime& time)
{
    const zip_fileinfo info = Stamp(time);
    auto* file = static_cast<zipFile>(zip);
    return zipOpenNewFileInZip(file, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                               compress ? Z_DEFLATED : 0, compress ? Z_DEFAULT_COMPRESSION : 0) == ZIP_OK
        && zipWriteInFileInZip(file, data.constData(), unsigned(data.size())) == ZIP_OK
        && zipCloseFileInZip(file) == ZIP_OK;
}

bool Close(void* zip) { return zipClose(static_cast<zipFile>(zip), nullptr) == ZIP_OK; }

constexpr ZipPlugin Table{Open, Add, Close};

} // namespace

} // namespace pelmora::engine::exports

PELMORA_PLUGIN_TABLE(pelmora::engine::exports::Table)

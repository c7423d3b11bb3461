#pragma once

#include <string_view>

// The exports that need a library most runs never use (libtiff, giflib,
// libjpeg, libxlsxwriter, minizip, libcurl, CUPS) reach it through a small
// plugin of their own, built beside the executables (plugins/): a plugin is
// loaded the first time its export runs, so that a program starts without
// those libraries. A plugin hands out one table of functions, declared in
// its header in plugins/, and its functions throw ExportError as the
// exports do.

namespace pelmora::engine::exports {

// The table of the plugin of that name ("tiff" is libpelmora_tiff.so), loaded
// once. Throws ExportError naming the plugin when it is missing or cannot be
// loaded.
const void* PluginTable(std::string_view plugin);

template <typename Table>
const Table& Plugin(std::string_view plugin)
{
    return *static_cast<const Table*>(PluginTable(plugin));
}

} // namespace pelmora::engine::exports

// What each plugin defines: its table.
#define PELMORA_PLUGIN_TABLE(table) \
    extern "C" __attribute__((visibility("default"))) const void* PelmoraPluginTable() { return &(table); }

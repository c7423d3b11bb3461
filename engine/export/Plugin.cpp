#include "engine/export/Plugin.h"

#include "engine/export/ExportError.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace pelmora::engine::exports {

namespace {

// The plugins stand beside the executable.
std::filesystem::path PluginPath(std::string_view plugin)
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path() / ("libpelmora_" + std::string(plugin) + ".so");
}

} // namespace

const void* PluginTable(std::string_view plugin)
{
    static std::mutex guard;
    static std::map<std::string, const void*, std::less<>> loaded;
    const std::lock_guard lock(guard);
    if (const auto it = loaded.find(plugin); it != loaded.end()) return it->second;
    const std::string path = PluginPath(plugin).string();
    // Kept loaded until the program ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto table = library ? reinterpret_cast<const void* (*)()>(dlsym(library, "PelmoraPluginTable")) : nullptr;
    if (!table) {
        const char* reason = dlerror();
        throw ExportError(QStringLiteral("The export cannot load its part %1: %2")
                              .arg(QString::fromStdString(path), QString::fromUtf8(reason ? reason : "no table")));
    }
    return loaded.emplace(plugin, table()).first->second;
}

} // namespace pelmora::engine::exports

#include "tests/support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

namespace pelmora::test {

namespace {

constexpr const char* Name = "de_DE.UTF-8";

bool WritesDecimalComma()
{
    const locale_t locale = newlocale(LC_ALL_MASK, Name, locale_t(0));
    if (!locale) return false;
    const bool comma = std::string(nl_langinfo_l(RADIXCHAR, locale)) == ",";
    freelocale(locale);
    return comma;
}

// Made under a name of its own, then moved into place whole, so that test
// processes that make it at the same time never see half of it.
void MakeLocale(const std::filesystem::path& folder)
{
    std::error_code ec;
    const std::filesystem::path made = folder / Name;
    if (std::filesystem::exists(made / "LC_NUMERIC", ec)) return;
    const std::filesystem::path making = folder / (".making-" + std::to_string(getpid()));
    std::filesystem::create_directories(making, ec);
    // -c: a warning about the locale's sources still writes the locale.
    const std::string command = "localedef -c -i de_DE -f UTF-8 '" + (making / Name).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != -1 && std::filesystem::exists(making / Name / "LC_NUMERIC", ec))
        std::filesystem::rename(making / Name, made, ec);
    std::filesystem::remove_all(making, ec);
}

} // namespace

std::string CommaDecimalLocale()
{
    if (WritesDecimalComma()) return Name;
    MakeLocale(PELMORA_TEST_LOCALES_DIR);
    setenv("LOCPATH", PELMORA_TEST_LOCALES_DIR, 1);
    return WritesDecimalComma() ? Name : "";
}

UnderLocale::UnderLocale(const std::string& name) : previous_(std::setlocale(LC_ALL, nullptr))
{
    std::setlocale(LC_ALL, name.c_str());
}

UnderLocale::~UnderLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

} // namespace pelmora::test

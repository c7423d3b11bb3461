#pragma once

#include <string>

namespace pelmora::test {

// The name of a locale that writes numbers with a decimal comma,
// "de_DE.UTF-8". Where the machine lacks it, localedef makes it into a
// folder of the build, which LOCPATH then names for this process and the
// programs it starts. Empty when it cannot be had (no locale sources: the
// package "locales").
std::string CommaDecimalLocale();

// While it lives, the process's locale is the named one (setlocale
// LC_ALL), as a program's QApplication makes it the user's.
class UnderLocale {
public:
    explicit UnderLocale(const std::string& name);
    ~UnderLocale();
    UnderLocale(const UnderLocale&) = delete;
    UnderLocale& operator=(const UnderLocale&) = delete;

private:
    std::string previous_;
};

} // namespace pelmora::test

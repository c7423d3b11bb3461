#pragma once

#include <locale.h>

namespace pelmora::engine::exports {

// While it lives, the calling thread writes and reads numbers as the C
// locale does ("14.25"), whatever locale the process runs in: for libraries
// that write the numbers of a file with printf, where a decimal comma would
// break the file. Other threads keep their locale.
class ClassicNumbers {
public:
    ClassicNumbers()
    {
        if (const locale_t copy = duplocale(uselocale(locale_t(0)))) {
            classic_ = newlocale(LC_NUMERIC_MASK, "C", copy);
            if (classic_) previous_ = uselocale(classic_);
            else freelocale(copy);
        }
    }
    ~ClassicNumbers()
    {
        if (!classic_) return;
        uselocale(previous_);
        freelocale(classic_);
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t classic_ = locale_t(0);
    locale_t previous_ = locale_t(0);
};

} // namespace pelmora::engine::exports

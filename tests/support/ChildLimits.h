#pragma once

#include <sys/resource.h>

namespace pelmora::test {

// What a program run by a test is kept from.
struct ChildLimits {
    // No file grows beyond SmallFileLimit. SIGXFSZ is left as it is: the
    // programs ignore it themselves, so that a write past the limit fails as
    // on a full disk instead of ending them.
    bool smallFiles = false;
    // Runs as "nobody" when the tests run as root, so that a folder's
    // permissions bind it as they bind a user.
    bool unprivileged = false;
};

inline constexpr rlim_t SmallFileLimit = 16 * 1024;

// Applies the limits to the calling process. Only system calls, so that it
// may run between fork and exec. Returns false when one cannot be applied.
bool ApplyChildLimits(const ChildLimits& limits);

} // namespace pelmora::test

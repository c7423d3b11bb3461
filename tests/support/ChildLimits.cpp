/*
 * Applies a test child's limits to the calling process: a file-size cap as both soft and hard
 * limit, then, only under root, a switch to the Nobody user and group.
 */
#include "tests/support/ChildLimits.h"

#include <grp.h>
#include <unistd.h>

namespace pelmora::test {

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

} // namespace

bool ApplyChildLimits(const ChildLimits& limits)
{
    if (limits.smallFiles) {
        const rlimit small{SmallFileLimit, SmallFileLimit};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return false;
    }
    // Groups and gid are dropped before the uid, because once setuid leaves root the others can no
    // longer be changed.
    if (limits.unprivileged && ::geteuid() == 0)
        return ::setgroups(0, nullptr) == 0 && ::setgid(NoGroup) == 0 && ::setuid(Nobody) == 0;
    return true;
}

} // namespace pelmora::test

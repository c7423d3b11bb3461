#include "files/PendingFiles.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace pelmora {

namespace {

// Enough for the pictures of a report of a thousand sheets written at once;
// the handler reads the places without a lock, as a signal handler must.
constexpr std::size_t Places = 1024;
std::array<std::atomic<char*>, Places> pending{};

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemovePendingAndEnd(int signal)
{
    for (std::atomic<char*>& place : pending)
        if (const char* path = place.load()) ::unlink(path);
    // The handler was reset to the default on entry (SA_RESETHAND): the
    // signal, raised again, ends the program once this handler returns.
    std::raise(signal);
}

} // namespace

void RemoveTemporaryFilesOnTermination()
{
    for (int signal : EndingSignals) {
        struct sigaction current{};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action{};
        action.sa_handler = RemovePendingAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

int AddPendingFile(const std::string& path)
{
    char* copy = ::strdup(path.c_str());
    if (!copy) return -1;
    for (std::size_t i = 0; i < Places; ++i) {
        char* empty = nullptr;
        if (pending[i].compare_exchange_strong(empty, copy)) return int(i);
    }
    std::free(copy);
    return -1;
}

void RemovePendingFile(int place)
{
    if (place < 0) return;
    std::free(pending[std::size_t(place)].exchange(nullptr));
}

} // namespace pelmora

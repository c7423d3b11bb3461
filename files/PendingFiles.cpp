#include "files/PendingFiles.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

namespace pelmora {

namespace {

// The places of the pending files, in blocks that are chained as more are
// needed and never freed, so that the handler can walk them without a lock,
// as a signal handler must: it reads only the atomic pointers.
constexpr std::size_t PlacesPerBlock = 256;

struct Block {
    std::array<std::atomic<char*>, PlacesPerBlock> places{};
    std::atomic<Block*> next{nullptr};
};

Block first;

// Set by the handler before it reads a place: a path taken out of its place
// from then on is left to the end of the program rather than freed, since
// the handler may be reading it.
std::atomic<bool> ending{false};

// The writers' side: which places are in use, which are free again.
std::mutex bookkeeping;
std::size_t placesMade = 0;
std::vector<std::size_t> freePlaces;

// The place of that number, making the blocks up to it when asked to;
// nullptr when it is not there and cannot be made.
std::atomic<char*>* PlaceOf(std::size_t place, bool make)
{
    Block* block = &first;
    for (std::size_t n = place / PlacesPerBlock; n > 0; --n) {
        Block* next = block->next.load();
        if (!next) {
            if (!make || !(next = new (std::nothrow) Block)) return nullptr;
            block->next.store(next);
        }
        block = next;
    }
    return &block->places[place % PlacesPerBlock];
}

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void RemovePendingAndEnd(int signal)
{
    ending.store(true);
    for (const Block* block = &first; block; block = block->next.load())
        for (const std::atomic<char*>& place : block->places)
            if (const char* path = place.load()) ::unlink(path);
    // The handler was reset to the default on entry (SA_RESETHAND): the
    // signal, raised again, ends the program once this handler returns.
    std::raise(signal);
}

} // namespace

void RemoveTemporaryFilesOnTermination()
{
    ::signal(SIGXFSZ, SIG_IGN);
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
    const std::lock_guard lock(bookkeeping);
    try {
        std::size_t place = placesMade;
        if (!freePlaces.empty()) place = freePlaces.back();
        std::atomic<char*>* slot = PlaceOf(place, true);
        if (slot && place <= std::size_t(std::numeric_limits<int>::max())) {
            if (place == placesMade) {
                // Room for every place to be freed, so that removing never allocates.
                if (freePlaces.capacity() <= placesMade) freePlaces.reserve(2 * placesMade + 1);
                ++placesMade;
            } else {
                freePlaces.pop_back();
            }
            slot->store(copy);
            return int(place);
        }
    } catch (const std::bad_alloc&) {
    }
    std::free(copy);
    return -1;
}

void RemovePendingFile(int place)
{
    if (place < 0) return;
    const std::lock_guard lock(bookkeeping);
    char* path = PlaceOf(std::size_t(place), false)->exchange(nullptr);
    freePlaces.push_back(std::size_t(place)); // room for it was reserved when the place was made
    if (!ending.load()) std::free(path);
}

} // namespace pelmora

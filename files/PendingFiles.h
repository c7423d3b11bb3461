#pragma once

#include <string>

namespace pelmora {

// The temporary files of unfinished writes, so that a program ended by a
// signal leaves none behind.

// Installs handlers of SIGTERM, SIGINT and SIGHUP that remove every pending
// temporary file and then end the program as the signal would have. A
// signal the program ignores stays ignored. SIGXFSZ is ignored, so that a
// write past the limit of a file's size fails ("File too large") as on a
// full disk: the program says so and removes its temporary file instead of
// being ended by the signal.
void RemoveTemporaryFilesOnTermination();

// Notes a temporary file, however many are pending; returns its place among
// the pending files, or -1 when no memory is left for it (the file is then
// only removed by its writer).
int AddPendingFile(const std::string& path);
// Forgets the file at that place (a place of -1 is ignored).
void RemovePendingFile(int place);

} // namespace pelmora

#pragma once

#include <string>

namespace pelmora {

// The hold of one request on the data files of a folder. A request takes it
// before it deletes its older data file and keeps it until its report has
// read the new one, so that a second request from the same folder, in this
// run of the program or in another, waits instead of rewriting the file in
// between. The lock file ("Pelmora.lock", an flock on it) stands in the
// folder only while the folder is held.
class DataFileLock {
public:
    // Waits until the folder is free. Held() is false when the lock file
    // cannot be made (a folder that takes no file).
    explicit DataFileLock(const std::string& folder);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Why the folder is not held: something other than a file in the lock
    // file's place ("FOLDER/Pelmora.lock is a symbolic link", "... is a
    // folder"), or the system's reason the lock file cannot be made
    // ("Permission denied", "No such folder"); empty while it is held.
    const std::string& Obstacle() const { return obstacle_; }
    // Lets the next request in; the lock file goes.
    void Release();

private:
    std::string path_;
    std::string obstacle_;
    int fd_ = -1;
};

} // namespace pelmora

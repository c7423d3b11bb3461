#pragma once

#include <string>
#include <vector>

namespace pelmora::bench {

// What one run of a program cost, as the system accounts for the finished
// process: its wall time, its processor time (user and system) and the
// largest resident size it reached.
struct ChildRun {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
};

// Runs a program to its end with its output thrown away, in the
// environment of this process with the given variables ("NAME=value")
// added. Throws std::runtime_error when it cannot be started or does not
// exit with status 0.
ChildRun RunChild(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

} // namespace pelmora::bench

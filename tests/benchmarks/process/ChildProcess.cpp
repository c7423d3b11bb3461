#include "tests/benchmarks/process/ChildProcess.h"

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pelmora::bench {

namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildRun RunChild(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = environment;
    for (char** v = environ; *v; ++v) variables.emplace_back(*v); // the first of a name wins
    std::vector<char*> argv = Pointers(arguments), envp = Pointers(variables);

    const auto start = std::chrono::steady_clock::now();
    // A forked child, not a spawned one: a child that shares this process's
    // memory until it starts its program would inherit this process's peak
    // as its own, where a forked one starts from the size this process has
    // now.
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + command.front());
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) throw std::runtime_error("lost " + command.front());
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(command.front() + " failed");
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
}

} // namespace pelmora::bench

#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

namespace Orvane::Tests {

// Runs `body` in a forked child and returns its exit code (-1 when it died of a signal). The game's
// context slots are process-wide, so a game that must end before another starts (an earlier run of
// the game on the same data directory) runs in a child of its own. Fork before any thread exists.
inline int RunInChildProcess(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child process: %s\n", e.what());
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    if (child < 0)
        return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace Orvane::Tests

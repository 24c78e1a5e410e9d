#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <stdlib.h>

#include "Engine/Preferences.h"
#include "Features/Initializing/CompleteInitializationProcess.h"
#include "Features/Initializing/GameHost.h"

namespace Orvane::Bench {

// A fresh data folder under the temporary directory, for one game's save and preferences.
inline std::string MakeDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-boot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// The first load of the game has completed: every provider, pool and console command is in place.
inline bool GameLoaded(const Features::Initializing::GameHost& host) {
    return host.Initializer() != nullptr &&
           host.Preferences().GetInt(
               Features::Initializing::CompleteInitializationProcessor::FirstGameLoadCompletedKey, 0) == 1;
}

// Runs `body` in a fresh child process, so that nothing one run warmed (caches, the allocator, the scene)
// helps the next, and hands back the text it returned.
inline std::string InChild(const std::function<std::string()>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        std::abort();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string report = body();
        if (::write(pipe[1], report.data(), report.size()) != static_cast<ssize_t>(report.size()))
            std::abort();
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}

}  // namespace Orvane::Bench

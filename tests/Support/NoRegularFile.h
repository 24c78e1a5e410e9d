#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Orvane::Tests {

// What may stand where the game expects a regular file: a pipe (opening or reading it would wait for
// ever) or a link to /dev/zero (reading it would never end). Replaces whatever is at `path`.
inline constexpr const char* NoRegularFileKinds[] = {"pipe", "zero"};

inline void MakeNoRegularFile(const std::string& path, std::string_view kind) {
    std::filesystem::remove_all(path);
    if (kind == "pipe") {
        if (::mkfifo(path.c_str(), 0644) != 0)
            throw std::runtime_error("mkfifo failed");
    } else {
        std::filesystem::create_symlink("/dev/zero", path);
    }
}

}  // namespace Orvane::Tests

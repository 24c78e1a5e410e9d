#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Orvane::Engine {

// Every problem with designer data: a missing asset, a malformed file, a field of the wrong type or out
// of range. The message names the file and, where there is one, the field path, so that a designer can go
// straight to the line to fix.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& message, std::string file)
        : std::runtime_error(message), file_(std::move(file)) {}
    // The file the problem is in; for a missing asset, the file that was looked for.
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

}  // namespace Orvane::Engine

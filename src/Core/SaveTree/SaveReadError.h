#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/MessagePack/ReadError.h"

namespace Orvane::Core {

// A read error of the save file with the key path of the node that failed, so a broken save says which
// value it broke on ("main/ResourceDataModel/gold/value"; list elements as "items[3]").
class SaveReadError : public Engine::MessagePack::ReadError {
public:
    SaveReadError(const Engine::MessagePack::ReadError& inner, std::string_view step);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Path() const { return path_; }
    // What the reader itself reported.
    const std::string& Detail() const { return detail_; }

    void AddOuterStep(std::string_view step);

private:
    void Compose();

    std::string path_;
    std::string detail_;
    std::string message_;
};

// For a catch block of a ReadError while a child reads: rethrows it as a SaveReadError whose path starts
// with `key` (or with the list element `[index]`).
[[noreturn]] void RethrowInside(std::string_view key);
[[noreturn]] void RethrowInside(int32_t index);

}  // namespace Orvane::Core

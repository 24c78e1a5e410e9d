/*
 * Builds the path of a failed read from the innermost step outwards, as the catch blocks on the
 * way up each put their own step in front.
 */
#include "Core/SaveTree/SaveReadError.h"

#include <fmt/format.h>

namespace Orvane::Core {

using Engine::MessagePack::ReadError;

SaveReadError::SaveReadError(const ReadError& inner, std::string_view step)
    : ReadError("", "", inner.Offset()), path_(step), detail_(inner.what()) {
    Compose();
}

void SaveReadError::AddOuterStep(std::string_view step) {
    // An index joins its parent without a slash: "items" before "[3]" gives "items[3]", while
    // "gold" before "value" gives "gold/value".
    if (path_.starts_with('[')) {
        path_.insert(0, step);
    } else {
        path_.insert(0, fmt::format("{}/", step));
    }
    Compose();
}

void SaveReadError::Compose() {
    message_ = fmt::format("Save file at \"{}\": {}", path_, detail_);
}

namespace {
[[noreturn]] void Rethrow(std::string_view step) {
    try {
        // Needs an exception in flight: called outside a catch block, a bare throw ends the
        // program.
        throw;
    } catch (SaveReadError& error) {
        error.AddOuterStep(step);
        throw;
    } catch (const ReadError& error) {
        throw SaveReadError(error, step);
    }
}
}  // namespace

void RethrowInside(std::string_view key) {
    Rethrow(key);
}

void RethrowInside(int32_t index) {
    Rethrow(fmt::format("[{}]", index));
}

}  // namespace Orvane::Core

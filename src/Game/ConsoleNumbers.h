#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Game {

// A whole number from min to max typed at the console, or a console error naming what it counts.
inline int32_t ParseCount(std::string_view word, int32_t min, int32_t max, std::string_view what) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < min || value > max)
        throw Engine::ConsoleError("'" + std::string(Engine::Printable(word)) + "' is no count of " +
                                   std::string(what) + ": give " + std::to_string(min) + " to " +
                                   std::to_string(max));
    return value;
}

}  // namespace Orvane::Game

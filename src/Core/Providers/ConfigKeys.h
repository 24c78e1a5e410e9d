#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Orvane::Core {

// Two different configuration keys with the same 32-bit StringHash. A key bin would keep the first
// configuration and drop the second without a word, so loading refuses such a set instead.
class ConfigKeyCollisionError : public std::runtime_error {
public:
    ConfigKeyCollisionError(const std::string& message, std::string firstKey, std::string secondKey)
        : std::runtime_error(message), first(std::move(firstKey)), second(std::move(secondKey)) {}

    std::string first;
    std::string second;
};

struct KeyCollision {
    size_t first = 0;  // positions in the set, first < second
    size_t second = 0;
};

// The first pair of different keys among keyAt(0) .. keyAt(count - 1) that share a hash. The same key
// given twice is no collision: it names the same configuration.
std::optional<KeyCollision> FindKeyHashCollision(size_t count,
                                                 const std::function<std::string_view(size_t)>& keyAt);

// The message names both keys, their hash and `where` (the configuration type or its asset).
[[noreturn]] void ThrowKeyHashCollision(std::string_view first, std::string_view second,
                                        std::string_view where);

// Throws ConfigKeyCollisionError for the first colliding pair of `configs` (anything with Key()).
template <class Configs>
void CheckConfigKeys(const Configs& configs, std::string_view where) {
    const auto keyAt = [&](size_t i) -> std::string_view { return configs[i].Key(); };
    if (const auto collision = FindKeyHashCollision(configs.size(), keyAt))
        ThrowKeyHashCollision(keyAt(collision->first), keyAt(collision->second), where);
}

}  // namespace Orvane::Core

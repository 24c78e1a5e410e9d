/*
 * Finds distinct configuration keys that share a 32-bit hash and builds the error that names them.
 */
#include "Core/Providers/ConfigKeys.h"

#include <unordered_map>

#include "Core/Utils/StringHash.h"

namespace Orvane::Core {

std::optional<KeyCollision> FindKeyHashCollision(size_t count,
                                                 const std::function<std::string_view(size_t)>& keyAt) {
    std::unordered_map<int32_t, size_t> firstByHash;
    firstByHash.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const std::string_view key = keyAt(i);
        // An existing entry stays untouched, so each hash keeps the index of its first key: with
        // hashes 5, 9, 5, index 2 finds 0 and, if the keys differ, the result is {0, 2}.
        const auto [found, inserted] = firstByHash.try_emplace(StringHash(key), i);
        if (!inserted && keyAt(found->second) != key)
            return KeyCollision{found->second, i};
    }
    return std::nullopt;
}

void ThrowKeyHashCollision(std::string_view first, std::string_view second, std::string_view where) {
    // One hash is printed for both keys, so the caller must pass a pair that really collides.
    const std::string message = "The configuration keys \"" + std::string(first) + "\" and \"" +
                                std::string(second) + "\" of " + std::string(where) + " have the same hash " +
                                std::to_string(StringHash(first)) +
                                ": the second would be lost; rename one of them";
    throw ConfigKeyCollisionError(message, std::string(first), std::string(second));
}

}  // namespace Orvane::Core

/*
 * Lends out string-to-any maps and takes them back for reuse, emptying each on the way out and on
 * the way in.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Core/Pools/ObjectPool.h"

namespace Orvane::Core {

// Process-wide pool of dictionaries from string to any value. Main thread only.
class DictPool {
public:
    using Dictionary = std::unordered_map<std::string, std::any>;

    static ObjectPool<Dictionary>& pool() {
        static ObjectPool<Dictionary> instance;
        return instance;
    }

    static std::unique_ptr<Dictionary> Get() {
        std::unique_ptr<Dictionary> dictionary = pool().Get();
        dictionary->clear();
        return dictionary;
    }

    static void Release(std::unique_ptr<Dictionary> toRelease) {
        if (toRelease == nullptr)
            return;
        // Emptied before caching, so an idle dictionary keeps no stored values alive while it
        // waits.
        toRelease->clear();
        pool().Release(std::move(toRelease));
    }
};

}  // namespace Orvane::Core

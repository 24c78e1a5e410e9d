#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Core/Utils/List.h"

namespace Orvane::Core {

// Idle objects of T for reuse, last in, first out, without bound. An object handed out belongs to its
// user (dropping it simply deletes it); Release gives it back, and as ownership moves with it an object
// cannot be given back twice.
template <class T>
class ObjectPool {
public:
    List<std::unique_ptr<T>> cachedObjects;
    int32_t instances = 0;

    std::unique_ptr<T> Get() {
        if (cachedObjects.length == 0)
            return std::make_unique<T>();
        --instances;
        --cachedObjects.length;
        return std::move(cachedObjects.data[cachedObjects.length]);
    }

    // Nothing happens for nullptr.
    void Release(std::unique_ptr<T> instance) {
        if (instance == nullptr)
            return;
        Add(cachedObjects, std::move(instance));
        ++instances;
    }

    void Dispose() {
        Clear(cachedObjects);
        instances = 0;
    }
};

}  // namespace Orvane::Core

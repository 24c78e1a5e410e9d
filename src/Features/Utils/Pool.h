#pragma once

#include <memory>
#include <utility>

#include "Core/Pools/ObjectPool.h"

namespace Orvane::Features::Utils {

// A feature's own reuse pool of T, last in, first out.
template <class T>
class Pool {
public:
    Core::ObjectPool<T> cache;

    std::unique_ptr<T> Get() { return cache.Get(); }
    void Reclaim(std::unique_ptr<T> instance) { cache.Release(std::move(instance)); }
};

}  // namespace Orvane::Features::Utils

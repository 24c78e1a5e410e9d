#pragma once

#include <memory>
#include <ranges>
#include <utility>

#include "Core/Pools/ObjectPool.h"
#include "Core/Utils/List.h"
#include "Engine/Log.h"

namespace Orvane::Core {

namespace Detail {
template <class T>
std::unique_ptr<List<T>> RentList(ObjectPool<List<T>>& pool) {
    std::unique_ptr<List<T>> list = pool.Get();
    Clear(*list);
    return list;
}

template <class T>
void ReleaseList(ObjectPool<List<T>>& pool, std::unique_ptr<List<T>> list) {
    if (list == nullptr)
        return;
    Clear(*list);
    pool.Release(std::move(list));
}
}  // namespace Detail

// Process-wide pool of temporary lists of T, so that per-frame code allocates no lists. A rented list is
// empty and keeps the capacity it grew to; Release empties it. Main thread only.
template <class T>
class ListPool {
public:
    // Function-local, so that it outlives every static that rented from it.
    static ObjectPool<List<T>>& pool() {
        static ObjectPool<List<T>> instance;
        return instance;
    }

    static std::unique_ptr<List<T>> Rent() { return Detail::RentList(pool()); }

    static void Release(std::unique_ptr<List<T>> toRelease) {
        Detail::ReleaseList(pool(), std::move(toRelease));
    }
};

template <class T>
class PoolHandle;

// The same with the list wrapped in a handle that gives it back when disposed or destroyed. A pool of its
// own, apart from ListPool's.
template <class T>
class HandledListPool {
public:
    static ObjectPool<List<T>>& pool() {
        static ObjectPool<List<T>> instance;
        return instance;
    }

    static PoolHandle<T> Rent();

    static void Release(std::unique_ptr<List<T>> toRelease) {
        Detail::ReleaseList(pool(), std::move(toRelease));
    }
};

// A list rented from HandledListPool. Move-only: exactly one handle gives the list back, at Dispose or
// when it is destroyed, whichever comes first.
template <class T>
class PoolHandle {
public:
    PoolHandle() = default;
    explicit PoolHandle(std::unique_ptr<List<T>> list) : value_(std::move(list)) {}
    PoolHandle(PoolHandle&& other) noexcept
        : value_(std::move(other.value_)), disposed_(std::exchange(other.disposed_, false)) {}
    PoolHandle& operator=(PoolHandle&& other) noexcept {
        if (this != &other) {
            GiveBack();
            value_ = std::move(other.value_);
            disposed_ = std::exchange(other.disposed_, false);
        }
        return *this;
    }
    ~PoolHandle() { GiveBack(); }

    // The rented list; valid until the handle is disposed.
    List<T>& value() const { return *value_; }
    List<T>& operator*() const { return *value_; }
    List<T>* operator->() const { return value_.get(); }
    bool HasValue() const { return value_ != nullptr; }

    // A second Dispose is reported and does nothing: the list may already be rented by someone else.
    void Dispose() {
        if (disposed_) {
            Engine::Log::Warning(
                "A pooled list handle was disposed twice; its list is already back in the pool");
            return;
        }
        if (value_ == nullptr)
            return;
        GiveBack();
        disposed_ = true;
    }

private:
    void GiveBack() {
        if (value_ != nullptr)
            HandledListPool<T>::Release(std::move(value_));
    }

    std::unique_ptr<List<T>> value_;
    bool disposed_ = false;
};

template <class T>
PoolHandle<T> HandledListPool<T>::Rent() {
    return PoolHandle<T>(Detail::RentList(pool()));
}

namespace ArrayHelpers {
// A rented list filled with the sequence in order; disposing the handle gives the list back, also when
// the sequence throws half way (the handle then goes with the unwinding).
template <std::ranges::input_range Range>
PoolHandle<std::ranges::range_value_t<Range>> ToFastList(Range&& enumerable) {
    using T = std::ranges::range_value_t<Range>;
    PoolHandle<T> handle = HandledListPool<T>::Rent();
    for (auto&& element : enumerable)
        Add(handle.value(), static_cast<T>(element));
    return handle;
}
}  // namespace ArrayHelpers

}  // namespace Orvane::Core

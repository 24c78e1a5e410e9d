#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "Core/Pools/BaseView.h"
#include "Core/Pools/ComponentPool.h"

namespace Orvane::Core {

// No pool is registered under the key asked for.
class PoolNotFoundError : public std::out_of_range {
public:
    explicit PoolNotFoundError(std::string_view key)
        : std::out_of_range("pool doesnt exist " + std::string(key)) {}
};

namespace Detail {
// Lets the map be searched with a string_view, so a lookup by key allocates nothing.
struct PoolKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
}  // namespace Detail

// One component pool of view T per string key; a view handed out knows its key and goes back by it.
template <class T>
class CompositePool {
    static_assert(std::is_base_of_v<BaseView, T>, "keyed pools hand out views that record their key");

public:
    std::unordered_map<std::string, std::unique_ptr<ComponentPool<T>>, Detail::PoolKeyHash, std::equal_to<>>
        pools;

    CompositePool() = default;
    CompositePool(const CompositePool&) = delete;
    CompositePool& operator=(const CompositePool&) = delete;

    // A pool already registered under the key is replaced (and left to its views; it is not disposed).
    Engine::Task<void> RegisterPool(GameContext& ctx, std::string dataKey,
                                    ComponentReference<T> dataReference, bool warmUp, int32_t amount) {
        auto pool = std::make_unique<ComponentPool<T>>(std::move(dataReference));
        ComponentPool<T>& registered = *pool;
        pools.insert_or_assign(std::move(dataKey), std::move(pool));
        co_await registered.WarmUp(ctx, warmUp, amount);
    }

    // Throws PoolNotFoundError for a key with no pool.
    ComponentPool<T>& GetPool(std::string_view key) {
        auto found = pools.find(key);
        if (found == pools.end())
            throw PoolNotFoundError(key);
        return *found->second;
    }

    void Dispose() {
        for (auto& entry : pools)
            entry.second->Dispose();
        pools.clear();
    }
};

template <class T>
void OnCreate(T* element, std::string_view key) {
    element->key.assign(key);
}

// Each Get takes a view from the pool of `key` with the component pool's form of the same arguments and
// records the key on it. The key is written after the view's OnGet, as the view comes out of its pool.
template <class T>
T* Get(CompositePool<T>& pool, std::string_view key, GameContext& ctx) {
    T* view = Get(pool.GetPool(key), ctx);
    OnCreate(view, key);
    return view;
}

template <class T>
T* Get(CompositePool<T>& pool, std::string_view key, Engine::Transform* parent, GameContext& ctx) {
    T* view = Get(pool.GetPool(key), parent, ctx);
    OnCreate(view, key);
    return view;
}

template <class T>
T* Get(CompositePool<T>& pool, std::string_view key, const Engine::Vector3& position,
       const Engine::Quaternion& rotation, GameContext& ctx) {
    T* view = Get(pool.GetPool(key), position, rotation, ctx);
    OnCreate(view, key);
    return view;
}

template <class T>
T* Get(CompositePool<T>& pool, std::string_view key, const Engine::Vector3& position,
       const Engine::Quaternion& rotation, Engine::Transform* parent, GameContext& ctx) {
    T* view = Get(pool.GetPool(key), position, rotation, parent, ctx);
    OnCreate(view, key);
    return view;
}

template <class T>
T* Get(CompositePool<T>& pool, std::string_view key, const Engine::Vector3& position,
       const Engine::Quaternion& rotation, Engine::Transform* parent, bool inLocalSpace, GameContext& ctx) {
    T* view = Get(pool.GetPool(key), position, rotation, parent, ctx, inLocalSpace);
    OnCreate(view, key);
    return view;
}

template <class T>
void Reclaim(CompositePool<T>& pool, std::string_view key, T* value, GameContext& ctx, bool restoreParent) {
    Reclaim(pool.GetPool(key), value, ctx, restoreParent);
}

}  // namespace Orvane::Core

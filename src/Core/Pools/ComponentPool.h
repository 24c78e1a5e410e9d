#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "Core/Pools/ComponentReference.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Utils/List.h"
#include "Engine/Log.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// Idle copies of one template's view T, handed out last in, first out. The cache keeps handles, so a copy
// destroyed while it waits (with a parent it was parked under) is dropped instead of handed out.
//
// Dispose before dropping the pool: the destructor leaves the scene alone, as at exit it may run after
// the scene layer is gone.
template <class T>
class ComponentPool {
    static_assert(std::is_base_of_v<Engine::Component, T> && std::is_base_of_v<IPoolable, T>,
                  "pooled views are components that implement IPoolable");

public:
    List<Engine::Handle<T>> cachedObjects;
    ComponentReference<T> poolable;
    Engine::Handle<Engine::Transform> root;
    // The key of the loaded template; empty until WarmUp has loaded it.
    std::string loaded;
    int32_t instances = 0;

    explicit ComponentPool(ComponentReference<T> reference) : poolable(std::move(reference)) {
        Engine::GameObject* rootObject = Engine::GameObject::Create(poolable.key + " Pool");
        rootObject->KeepAcrossLoads();
        root = &rootObject->transform();
    }
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    Engine::Task<void> WarmUp(GameContext& ctx, bool prewarm, int32_t amount);

    void Dispose() {
        loaded.clear();
        if (Engine::Transform* rootTransform = root.Get())
            Engine::Destroy(&rootTransform->gameObject());
        root.Reset();
        for (int32_t i = 0; i < cachedObjects.length; ++i)
            if (T* view = cachedObjects.data[i].Get())
                Engine::Destroy(&view->gameObject());
        Clear(cachedObjects);
        instances = 0;
    }
};

namespace Detail {

inline void ReportNoViewToReclaim() {
    Engine::Log::Error("A pool was asked to reclaim no view");
}

// A view about to be destroyed (itself or an ancestor) is as good as gone.
inline bool IsGoingAway(const Engine::Component& view) {
    for (const Engine::Transform* at = &view.transform(); at != nullptr; at = at->parent())
        if (at->gameObject().isPendingDestroy())
            return true;
    return false;
}

// The last idle copy still alive, or nullptr; dead copies met on the way leave the cache.
template <class T>
T* TakeIdle(ComponentPool<T>& pool) {
    while (pool.cachedObjects.length > 0) {
        const int32_t last = pool.cachedObjects.length - 1;
        T* view = pool.cachedObjects.data[last].Get();
        pool.cachedObjects.data[last].Reset();
        pool.cachedObjects.length = last;
        --pool.instances;
        if (view != nullptr && !IsGoingAway(*view))
            return view;
    }
    return nullptr;
}

// A fresh copy of the loaded template, made by `instantiate` (one of the Templates forms).
template <class T, class Instantiate>
T* MakeCopy(const ComponentPool<T>& pool, Instantiate&& instantiate) {
    if (pool.loaded.empty())
        throw std::logic_error("The pool of \"" + pool.poolable.key +
                               "\" has no loaded template yet: await its WarmUp first");
    Engine::GameObject* object = instantiate(pool.loaded);
    T* view = object->template GetComponent<T>();
    if (view == nullptr) {
        Engine::DestroyImmediate(object);
        throw std::logic_error("The template \"" + pool.loaded + "\" has no component of its pool's type");
    }
    return view;
}

template <class T>
T* HandOut(T* view, GameContext& ctx) {
    PoolState::SetIdle(*view, false);
    view->OnGet(ctx);
    return view;
}

// Takes an idle copy re-parented under `parent` (keeping its world placement) or makes one there.
template <class T>
T* UnderParent(ComponentPool<T>& pool, Engine::Transform* parent) {
    if (T* view = TakeIdle(pool)) {
        view->Transform().SetParent(parent, true);
        return view;
    }
    return MakeCopy(pool,
                    [&](const std::string& key) { return Engine::Templates::Instantiate(key, parent); });
}

template <class T>
T* Placed(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
          Engine::Transform* parent, bool inLocalSpace) {
    T* view = UnderParent(pool, parent);
    Engine::Transform& tr = view->Transform();
    if (inLocalSpace) {
        tr.SetLocalPosition(position);
        tr.SetLocalRotation(rotation);
    } else {
        tr.SetPositionAndRotation(position, rotation);
    }
    return view;
}

}  // namespace Detail

// Parks `poolable` in the cache after its OnReclaim. With restoreRoot it goes back under the pool's root
// (keeping its world placement), so that destroying the parent it had cannot take the idle copy along.
// A copy that is already idle is not cached again: that would hand it to two users later.
template <class T>
void Reclaim(ComponentPool<T>& pool, T* poolable, GameContext& ctx, bool restoreRoot) {
    if (poolable == nullptr) {
        Detail::ReportNoViewToReclaim();
        return;
    }
    if (poolable->IsPooledIdle()) {
        Engine::Log::Warning("\"" + poolable->gameObject().name() +
                             "\" is already idle in its pool; the second reclaim is ignored");
        return;
    }
    if (restoreRoot)
        poolable->Transform().SetParent(pool.root.Get(), true);
    Add(pool.cachedObjects, Engine::Handle<T>(poolable));
    Detail::PoolState::SetIdle(*poolable, true);
    poolable->OnReclaim(ctx);
    ++pool.instances;
}

template <class T>
Engine::Task<void> ComponentPool<T>::WarmUp(GameContext& ctx, bool prewarm, int32_t amount) {
    loaded = co_await poolable.LoadAssetAsync();
    if (!prewarm)
        co_return;
    for (int32_t i = 0; i < amount; ++i) {
        T* view = Detail::MakeCopy(
            *this, [&](const std::string& key) { return Engine::Templates::Instantiate(key, root.Get()); });
        Reclaim(*this, view, ctx, false);
    }
}

// Every Get takes the last idle copy or makes a new one, places it, and calls its OnGet last.

// A new copy goes under the root; an idle one stays where it was parked.
template <class T>
T* Get(ComponentPool<T>& pool, GameContext& ctx) {
    T* view = Detail::TakeIdle(pool);
    if (view == nullptr)
        view = Detail::MakeCopy(pool, [&](const std::string& key) {
            return Engine::Templates::Instantiate(key, pool.root.Get());
        });
    return Detail::HandOut(view, ctx);
}

// A new copy takes the template's local placement under `parent`; an idle one keeps its world placement.
template <class T>
T* Get(ComponentPool<T>& pool, Engine::Transform* parent, GameContext& ctx) {
    return Detail::HandOut(Detail::UnderParent(pool, parent), ctx);
}

template <class T>
T* Get(ComponentPool<T>& pool, Engine::Transform* parent, const Engine::Vector3& scale, GameContext& ctx) {
    T* view = Detail::UnderParent(pool, parent);
    view->Transform().SetLocalScale(scale);
    return Detail::HandOut(view, ctx);
}

// At a world position and rotation; a new copy under the root, an idle one under its parent of the moment.
template <class T>
T* Get(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
       GameContext& ctx) {
    T* view = Detail::TakeIdle(pool);
    if (view == nullptr)
        view = Detail::MakeCopy(pool, [&](const std::string& key) {
            return Engine::Templates::Instantiate(key, position, rotation, pool.root.Get());
        });
    view->Transform().SetPositionAndRotation(position, rotation);
    return Detail::HandOut(view, ctx);
}

template <class T>
T* Get(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
       Engine::Transform* parent, GameContext& ctx) {
    T* view = Detail::TakeIdle(pool);
    if (view != nullptr)
        view->Transform().SetParent(parent, true);
    else
        view = Detail::MakeCopy(pool, [&](const std::string& key) {
            return Engine::Templates::Instantiate(key, position, rotation, parent);
        });
    view->Transform().SetPositionAndRotation(position, rotation);
    return Detail::HandOut(view, ctx);
}

// Under `parent`, the position and rotation taken as local values when inLocalSpace, else as world ones.
template <class T>
T* Get(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
       Engine::Transform* parent, GameContext& ctx, bool inLocalSpace) {
    return Detail::HandOut(Detail::Placed(pool, position, rotation, parent, inLocalSpace), ctx);
}

// Under `parent` at a world position and rotation, with a local scale.
template <class T>
T* Get(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
       const Engine::Vector3& scale, Engine::Transform* parent, GameContext& ctx) {
    T* view = Detail::Placed(pool, position, rotation, parent, false);
    view->Transform().SetLocalScale(scale);
    return Detail::HandOut(view, ctx);
}

// As above, with the position and rotation taken as local values when localSpace.
template <class T>
T* Get(ComponentPool<T>& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation,
       const Engine::Vector3& scale, Engine::Transform* parent, bool localSpace, GameContext& ctx) {
    T* view = Detail::Placed(pool, position, rotation, parent, localSpace);
    view->Transform().SetLocalScale(scale);
    return Detail::HandOut(view, ctx);
}

}  // namespace Orvane::Core

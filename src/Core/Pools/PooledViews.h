#pragma once

#include <string>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Utils/TypeName.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Core {

namespace Detail {
// The pool its provider set; a clear error when none was set (or nullptr was).
template <class T>
ComponentPool<T>& UnkeyedPool(GameContext& ctx) {
    ComponentPool<T>* pool = ctx.Get<ComponentPool<T>>();
    if (pool == nullptr)
        throw MissingInstanceError("The game context holds no " + std::string(TypeName<ComponentPool<T>>()));
    return *pool;
}
}  // namespace Detail

// How features take pooled views and give them back: the unkeyed forms use the ComponentPool<T> that its
// provider set in the context, the keyed forms the pool of `key` in the context's CompositePool<T>. Every
// view comes back after its OnGet. A keyed form with a key that has no pool throws PoolNotFoundError
// before anything is made.

template <class T>
T* CreatePooled(GameContext& ctx) {
    return Get(Detail::UnkeyedPool<T>(ctx), ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, Engine::Transform* parent) {
    return Get(Detail::UnkeyedPool<T>(ctx), parent, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, Engine::Transform* parent, const Engine::Vector3& scale) {
    return Get(Detail::UnkeyedPool<T>(ctx), parent, scale, ctx);
}

// Under an interface rectangle, at its local origin with no local rotation.
template <class T>
T* CreatePooled(GameContext& ctx, Engine::RectTransform* root) {
    return Get(Detail::UnkeyedPool<T>(ctx), Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
               root != nullptr ? &root->transform() : nullptr, ctx, true);
}

template <class T>
T* CreatePooled(GameContext& ctx, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    return Get(Detail::UnkeyedPool<T>(ctx), position, rotation, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                const Engine::Vector3& scale, Engine::Transform* root) {
    return Get(Detail::UnkeyedPool<T>(ctx), position, rotation, scale, root, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, const Engine::Vector3& position, const Engine::Quaternion& rotation,
                const Engine::Vector3& scale, Engine::Transform* root, bool localSpace) {
    return Get(Detail::UnkeyedPool<T>(ctx), position, rotation, scale, root, localSpace, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key) {
    return Get(*ctx.Get<CompositePool<T>>(), key, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key, Engine::Transform* parent) {
    return Get(*ctx.Get<CompositePool<T>>(), key, parent, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key, Engine::RectTransform* parent) {
    return CreatePooled<T>(ctx, key, parent != nullptr ? &parent->transform() : nullptr);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key, const Engine::Vector3& position,
                const Engine::Quaternion& rotation) {
    return Get(*ctx.Get<CompositePool<T>>(), key, position, rotation, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key, const Engine::Vector3& position,
                const Engine::Quaternion& rotation, Engine::Transform* transform) {
    return Get(*ctx.Get<CompositePool<T>>(), key, position, rotation, transform, ctx);
}

template <class T>
T* CreatePooled(GameContext& ctx, std::string_view key, const Engine::Vector3& position,
                const Engine::Quaternion& rotation, Engine::Transform* transform, bool localSpace) {
    return Get(*ctx.Get<CompositePool<T>>(), key, position, rotation, transform, localSpace, ctx);
}

// A keyed view goes back to the pool named by its key, under the parent it has now.
template <class T>
void ReclaimPooled(GameContext& ctx, T* view) {
    if (view == nullptr) {
        Detail::ReportNoViewToReclaim();
        return;
    }
    Reclaim(*ctx.Get<CompositePool<T>>(), view->key, view, ctx, false);
}

// An unkeyed view; with restoreRoot it goes back under the pool's root.
template <class T>
void ReclaimPooled(GameContext& ctx, T* view, bool restoreRoot) {
    Reclaim(Detail::UnkeyedPool<T>(ctx), view, ctx, restoreRoot);
}

}  // namespace Orvane::Core

#pragma once

#include "Core/Boot/SceneProvider.h"
#include "Core/Boot/ScriptableModule.h"

namespace Orvane::Core {

// Holds the context that scene providers publish into; must run its Init before any provider starts.
class SceneDataModule final : public ScriptableModule {
public:
    static inline GameContext* context = nullptr;

    void Init(GameContext& ctx) override { context = &ctx; }

    // Throws std::logic_error, publishing nothing, while no context is held.
    static void Register(SceneProvider<>& sceneProvider);
    // Does nothing while no context is held: nothing can have been published then.
    static void Dispose(SceneProvider<>& sceneProvider);
    using ScriptableModule::Dispose;
};

}  // namespace Orvane::Core

#pragma once

#include "Core/Boot/SceneProvider.h"
#include "Core/Boot/ScriptableModule.h"

namespace Orvane::Core {

// Holds the context that scene providers publish into; must run its Init before any provider starts.
class SceneDataModule final : public ScriptableModule {
public:
    // The context of the game whose scenes are running (kept with the game's scene world), or nullptr.
    static GameContext* Context();
    void Init(GameContext& ctx) override;
    void Dispose(GameContext& ctx) override;

    // Throws std::logic_error, publishing nothing, while no context is held.
    static void Register(SceneProvider<>& sceneProvider);
    // Does nothing while no context is held: nothing can have been published then.
    static void Dispose(SceneProvider<>& sceneProvider);
};

}  // namespace Orvane::Core

#pragma once

#include <memory>

#include "Core/Saving/DeferredSaveSystem.h"
#include "Core/Boot/ScriptableModule.h"

namespace Orvane::Core {

// Runs the deferred save for the whole game: a save one second after the last request.
class DeferredSaveModule : public ScriptableModule {
public:
    static constexpr float DelaySeconds = 1.0f;

    std::unique_ptr<DeferredSaveSystem> deferredSaveSystem;

    // Creates the system and publishes it in the context.
    void Init(GameContext& ctx) override;
    // Stops the system; it stays in the context, ignoring requests.
    void Dispose(GameContext& ctx) override;
};

}  // namespace Orvane::Core

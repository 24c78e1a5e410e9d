#pragma once

#include <string>
#include <vector>

#include "Core/FrameLoop/FrameLoop.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Boot/ScriptableFeature.h"
#include "Core/Commands/Subsystem.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {

class DataProvider;
class GameContext;
class ILoadingTracker;
class ScriptableModule;

// Turns the designers' configuration into a running game inside a node's scene: initialises the
// modules, awaits the providers (its own one by one, the features' in groups of ascending priority),
// wakes and starts the subsystems, initialises the repositories and fills the frame lists. It owns the
// frame loop and is disposed with its object.
class GameInitializer : public Engine::Component {
public:
    // Configured (designer data), in the designers' order.
    std::vector<ScriptableModule*> modules;
    std::vector<std::string> moduleNames;  // the module assets' names, for the boot steps
    std::vector<DataProvider*> dataProviders;
    std::vector<Subsystem<>*> subsystems;
    std::vector<ScriptableFeatureSocket> scriptableFeatures;

    // Built by Initialize.
    std::vector<IAwake*> awakes;
    std::vector<IStart*> starts;
    // The frame lists (updates, fixedUpdates), updateVars, the context and the completion flag.
    FrameLoop frameLoop;
    GameContext* gameContext = nullptr;
    bool initialized = false;

    // Reads the lists from the initializer asset:
    // {"type", "modules", "dataProviders", "subsystems": [asset keys],
    //  "scriptableFeatures": [{"enabled", "priority", "scriptableFeature"}]}.
    void Configure(const Engine::AssetNode& asset);

    // Completes when the initializer is ready for frame passes. An error of any module, provider,
    // subsystem or command fails it at once; the steps after it do not run.
    virtual Engine::Task<void> Initialize(GameContext& context, ILoadingTracker& loadingTracker);
    // Disposes what the initialisation started; an error ends the disposal there. Runs once, also when
    // the object is destroyed.
    void Dispose();

    // The engine's application events: pausing and losing focus save the game.
    void OnApplicationPause(bool pauseStatus) { frameLoop.OnApplicationPause(pauseStatus); }
    void OnApplicationFocus(bool hasFocus) { frameLoop.OnApplicationFocus(hasFocus); }

    // The number of tasks announced to the loading tracker: every socket's providers, enabled or not,
    // the initializer's own providers, and one that the game completes itself.
    int32_t TasksAmount() const;

protected:
    // The per-frame pass; the game's initializer replaces it.
    virtual void UpdatePass() { frameLoop.Update(); }

    void Update() override { UpdatePass(); }
    void FixedUpdate() override { frameLoop.FixedUpdate(); }
    void OnDestroy() override { Dispose(); }

    // Ends the initialisation when the object goes while it is still running.
    Engine::CancellationTokenSource lifetime;

private:
    Engine::Task<void> ProvideSocket(ScriptableFeature& feature, GameContext& context,
                                     ILoadingTracker& loadingTracker);
    void AddFrameLists(Subsystem<>& subsystem);

    bool disposed_ = false;
};

}  // namespace Orvane::Core

#pragma once

#include <memory>
#include <string>

#include "Core/Boot/NodeRegistry.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class AssetNode;
class Preferences;
}  // namespace Orvane::Engine

namespace Orvane::Core {

class ILoadingTracker;
struct GlobalInitializer;

// The one component of the first scene: creates the context, starts the boot step timer, runs the
// global modules and providers, builds and loads the save tree, initialises the A/B tests and
// launches the first game node. The game supplies the virtual steps.
//
// The sequence starts when the component wakes, so the object is built inactive, configured, then
// activated (as a scene loads). An error in any step ends the boot: the task library logs it as a
// failure nobody awaited, and the later steps do not run.
class BootMono : public Engine::Component {
    // The game's context. Declared first, so that it outlives everything the boot holds that publishes
    // into it (the node registry with its repositories).
    GameContext context_;

public:
    static constexpr const char* FirstGameLoadCompletedKey = "FirstGameLoadCompleted";

    GlobalInitializer* globalInitializer = nullptr;
    std::string mainInitializer;  // asset key of the main node's initializer
    std::unique_ptr<NodeRegistry> nodeRegistry;
    GameContext* gameContext = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> cts;
    // The local preferences; while "FirstGameLoadCompleted" reads 0 or less, every frame ticks the
    // boot timer. Without preferences the boot never ticks.
    Engine::Preferences* preferences = nullptr;

    // {"globalInitializer": asset key, "mainInitializer": asset key}.
    void Configure(const Engine::AssetNode& asset);

    virtual ILoadingTracker* LoadingTracker() = 0;
    virtual void CreateNodes(NodeRegistry& registry) = 0;
    virtual void SetupBootDebugger(GameContext& context) = 0;
    virtual Engine::Task<void> CheckATTrackingStatus(
        Engine::CancellationTokenSource& cancellationTokenSource) = 0;
    virtual Engine::Task<void> InitAbTests(GameContext& context, Engine::CancellationTokenSource& source) = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Boot();
};

}  // namespace Orvane::Core

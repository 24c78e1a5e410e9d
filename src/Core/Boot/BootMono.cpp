/*
 * Runs the start of the game as one coroutine, begun in Awake and left to run on its own. Boot
 * publishes the tracker and the node registry in the context, initialises the global modules, then
 * the nodes, loads the save data and launches the nodes last. OnDestroy cancels the token that
 * Boot checks after its awaits, which stops the sequence at the next check.
 */
#include "Core/Boot/BootMono.h"

#include "Core/Context/AssetObjects.h"
#include "Core/Commands/Command.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Boot/GlobalInitializer.h"
#include "Core/Boot/ILoadingTracker.h"
#include "Core/Commands/LoadDataCommand.h"
#include "Engine/Preferences.h"

namespace Orvane::Core {

void BootMono::Configure(const Engine::AssetNode& asset) {
    globalInitializer = &AssetObjects::Load<GlobalInitializer>(asset.String("globalInitializer"));
    mainInitializer = asset.String("mainInitializer");
}

void BootMono::Awake() {
    Engine::Forget(Boot());
}

Engine::Task<void> BootMono::Boot() {
    cts = std::make_unique<Engine::CancellationTokenSource>();
    // Read after every await: the boot object may have gone meanwhile.
    const Engine::CancellationToken alive = cts->Token();
    // Nothing is published in the context before this await ends, so a boot cancelled here leaves
    // no tracker or registry behind.
    co_await CheckATTrackingStatus(*cts);
    alive.ThrowIfCancellationRequested();

    gameContext = &context_;
    GameContext& ctx = *gameContext;
    DebugTimer::Initialize(gameContext);
    DebugTimer::Step("Startup");

    ILoadingTracker* tracker = LoadingTracker();
    ctx.Set<ILoadingTracker>(tracker);
    nodeRegistry = std::make_unique<NodeRegistry>(tracker);
    ctx.Set<NodeRegistry>(nodeRegistry.get());
    CreateNodes(*nodeRegistry);

    DebugTimer::Step("Modules initialization started");
    if (globalInitializer != nullptr)
        globalInitializer->Initialize(ctx);
    DebugTimer::Step("Modules initialization finished");

    SetupBootDebugger(ctx);
    // The nodes are initialised before the load because that is when a GameNode creates its branch
    // of the save tree, which the loaded data has to find in place.
    nodeRegistry->Init(ctx);

    DebugTimer::Step("Load game data started");
    ExecuteImmediate(ctx, LoadDataCommand{});
    DebugTimer::Step("Load game data finished");

    co_await InitAbTests(ctx, *cts);
    alive.ThrowIfCancellationRequested();

    DebugTimer::Step("Nodes launch");
    nodeRegistry->Launch(ctx);
}

void BootMono::Update() {
    // A missing key reads as the default 0 and so counts as a first load that has not completed.
    if (preferences != nullptr && preferences->GetInt(FirstGameLoadCompletedKey, 0) <= 0)
        DebugTimer::Tick();
}

void BootMono::OnDestroy() {
    // Cancelled, not freed here: an awaited step may still hold the source until it resumes.
    if (cts != nullptr)
        cts->Cancel();
    // Still null if the object goes before Boot has passed the tracking check.
    if (nodeRegistry != nullptr)
        nodeRegistry->Dispose();
}

}  // namespace Orvane::Core

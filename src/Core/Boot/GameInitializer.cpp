/*
 * Brings a configured set of modules, providers and subsystems to life and later takes it down.
 * Configure must run first, as it fills the lists that Initialize walks. Initialize is a coroutine
 * that can outlive its object's scene, so it checks a token after its awaits, and Dispose cancels
 * that token. Subsystems join the frame lists only at the end, once providers, OnAwake, OnStart
 * and the repositories are done.
 */
#include "Core/Boot/GameInitializer.h"

#include <map>
#include <string>

#include "Core/Boot/ILoadingTracker.h"
#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Command.h"
#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/InitializeRepositoriesCommand.h"
#include "Engine/Clock.h"
#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/WhenAll.h"

namespace Orvane::Core {

namespace {
// After an await: the initializer may have been destroyed meanwhile (its scene unloaded).
void ThrowIfGone(const Engine::CancellationToken& token) {
    token.ThrowIfCancellationRequested();
}
}  // namespace

void GameInitializer::Configure(const Engine::AssetNode& asset) {
    modules = AssetObjects::LoadList<ScriptableModule>(asset, "modules");
    moduleNames.clear();
    // The names are kept in the same order as `modules`, so that one index serves both lists in
    // Initialize.
    if (const auto list = asset.OptionalField("modules"))
        for (std::size_t i = 0; i < list->Size(); ++i)
            moduleNames.push_back(AssetObjects::NameOf(list->At(i)));
    dataProviders = AssetObjects::LoadList<DataProvider>(asset, "dataProviders");
    subsystems = AssetObjects::LoadList<Subsystem<>>(asset, "subsystems");
    scriptableFeatures = asset.OptionalList("scriptableFeatures", &ScriptableFeatureSocket::Read);
}

// With two providers of its own and two sockets holding three and four, the amount is 2 + 1 + 3 +
// 4 = 10, even if one socket is disabled.
int32_t GameInitializer::TasksAmount() const {
    auto amount = static_cast<int32_t>(dataProviders.size()) + 1;
    for (const ScriptableFeatureSocket& socket : scriptableFeatures)
        amount += static_cast<int32_t>(socket.scriptableFeature->dataProviders.size());
    return amount;
}

Engine::Task<void> GameInitializer::Initialize(GameContext& context, ILoadingTracker& loadingTracker) {
    // Taken before the first await and kept in the coroutine, so the later checks need not read it
    // from the initializer.
    const Engine::CancellationToken token = lifetime.Token();
    co_await Engine::NextFrame(token);
    ThrowIfGone(token);
    DebugTimer::Step("GameInit Start");
    if (Engine::FrameDriver* driver = Engine::FrameDriver::Current())
        driver->SetTargetFrameRate(60);
    // From here on Dispose does its full work; while this is null it only cancels the token.
    gameContext = &context;
    frameLoop.gameContext = &context;

    loadingTracker.SetTasksAmount(TasksAmount());

    // A subsystem may implement both interfaces, one or neither; the casts sort it into the lists
    // it belongs to.
    auto addLifecycle = [this](Subsystem<>* subsystem) {
        if (auto* awake = dynamic_cast<IAwake*>(subsystem))
            awakes.push_back(awake);
        if (auto* start = dynamic_cast<IStart*>(subsystem))
            starts.push_back(start);
    };
    for (Subsystem<>* subsystem : subsystems)
        addLifecycle(subsystem);
    // Features' subsystems follow the initializer's own and keep the order of the socket list. The
    // priority orders only the features' providers, not OnAwake or OnStart.
    for (const ScriptableFeatureSocket& socket : scriptableFeatures)
        if (socket.enabled)
            for (Subsystem<>* subsystem : socket.scriptableFeature->subsystems)
                addLifecycle(subsystem);

    for (std::size_t i = 0; i < modules.size(); ++i) {
        DebugTimer::Step("Init Module " + (i < moduleNames.size() ? moduleNames[i] : std::string()));
        modules[i]->Init(context);
    }

    DebugTimer::Step("Start Initializing DataProviders");
    // One at a time: a provider may rely on the ones before it in the list having finished.
    for (DataProvider* provider : dataProviders) {
        co_await provider->Provide(context);
        ThrowIfGone(token);
        loadingTracker.UpdateCompletedTasks(1);
    }
    DebugTimer::Step("Global Providers Initialized");

    const Engine::Stopwatch stopwatch = Engine::Stopwatch::StartNew();
    // Sockets by ascending priority, each group in list order.
    std::map<int32_t, std::vector<ScriptableFeature*>> groups;
    // The map sorts by key, so sockets with priorities 5, 0 and 5 give group 0 with the second
    // socket, then group 5 with the first and the third.
    for (const ScriptableFeatureSocket& socket : scriptableFeatures)
        if (socket.enabled)
            groups[socket.priority].push_back(socket.scriptableFeature);
    for (const auto& [priority, features] : groups) {
        const std::string group = "Feature Group " + std::to_string(priority);
        DebugTimer::Step(group + " Start");
        std::vector<Engine::Task<void>> sockets;
        sockets.reserve(features.size());
        for (ScriptableFeature* feature : features)
            sockets.push_back(ProvideSocket(*feature, context, loadingTracker));
        // The features of one group are awaited together, so none may count on another of its
        // group being ready. The next group's providers are not called until this one has
        // finished.
        co_await Engine::WhenAll(std::move(sockets));
        ThrowIfGone(token);
        DebugTimer::Step(group + " Initialized");
        co_await Engine::NextFrame(token);
        ThrowIfGone(token);
    }
    Engine::Log::Info("INITIALIZED FEATURES in " +
                      std::to_string(static_cast<int64_t>(stopwatch.ElapsedMilliseconds())) + " ms");

    DebugTimer::Step("Subsystems OnAwake");
    // Every OnAwake runs before the first OnStart, so OnStart may use what any other subsystem set
    // up on waking.
    for (IAwake* awake : awakes)
        awake->OnAwake(context);
    DebugTimer::Step("Subsystems OnStart");
    for (IStart* start : starts)
        start->OnStart(context);

    DebugTimer::Step("InitializeRepositories");
    ExecuteImmediate(context, InitializeRepositoriesCommand{});

    // Frames pass during the awaits above. Adding the subsystems only now keeps them from being
    // updated before they have been started.
    for (Subsystem<>* subsystem : subsystems)
        AddFrameLists(*subsystem);
    for (const ScriptableFeatureSocket& socket : scriptableFeatures)
        if (socket.enabled)
            for (Subsystem<>* subsystem : socket.scriptableFeature->subsystems)
                AddFrameLists(*subsystem);

    initialized = true;
    frameLoop.initializationCompleted = true;
}

Engine::Task<void> GameInitializer::ProvideSocket(ScriptableFeature& feature, GameContext& context,
                                                  ILoadingTracker& loadingTracker) {
    // The feature's progress moves in one step when its slowest provider is done: three providers
    // report 3 at once, and a feature without providers reports 0.
    std::vector<Engine::Task<void>> providers;
    providers.reserve(feature.dataProviders.size());
    for (DataProvider* provider : feature.dataProviders)
        providers.push_back(provider->Provide(context));
    co_await Engine::WhenAll(std::move(providers));
    // The tracker outlives the initializer (it is the boot's), so no check is needed here.
    loadingTracker.UpdateCompletedTasks(static_cast<int32_t>(feature.dataProviders.size()));
}

// A subsystem that implements both interfaces goes into both lists; one with neither gets no frame
// calls.
void GameInitializer::AddFrameLists(Subsystem<>& subsystem) {
    if (auto* update = dynamic_cast<IUpdate*>(&subsystem))
        Add(frameLoop.updates, update);
    if (auto* fixedUpdate = dynamic_cast<IFixedUpdate*>(&subsystem))
        Add(frameLoop.fixedUpdates, fixedUpdate);
}

void GameInitializer::Dispose() {
    if (disposed_)
        return;
    // Set before any work, so that a second call, such as OnDestroy after the node's Dispose, does
    // nothing even if the first ended in an error.
    disposed_ = true;
    // Cancelled before the teardown, so that an Initialize still waiting throws when it resumes
    // and does not go on with disposed parts.
    lifetime.Cancel();
    // Nothing was started before the context arrived.
    if (gameContext == nullptr)
        return;
    GameContext& context = *gameContext;
    auto disposeSubsystem = [](Subsystem<>* subsystem) {
        if (auto* disposable = dynamic_cast<IDisposable*>(subsystem))
            disposable->Dispose();
    };
    // Every listed provider is disposed, even when the initialisation was cut short before its
    // turn, so a provider's Dispose can come without a completed Provide.
    for (DataProvider* provider : dataProviders)
        provider->Dispose(context);
    for (const ScriptableFeatureSocket& socket : scriptableFeatures) {
        // A disabled feature was never provided or started, so there is nothing of it to dispose.
        if (!socket.enabled)
            continue;
        for (DataProvider* provider : socket.scriptableFeature->dataProviders)
            provider->Dispose(context);
        for (Subsystem<>* subsystem : socket.scriptableFeature->subsystems)
            disposeSubsystem(subsystem);
    }
    for (Subsystem<>* subsystem : subsystems)
        disposeSubsystem(subsystem);
    // Modules go last, as they were initialised before the providers and subsystems that may
    // depend on them.
    for (ScriptableModule* module : modules)
        module->Dispose(context);
}

}  // namespace Orvane::Core

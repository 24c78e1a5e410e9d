/*
 * Runs the A/B start-up: the command builds the model, hands it to the repository and starts a
 * remote fetch without waiting for it. The fetched values are applied by the completion handler,
 * not by the code after the await. The handler looks the repository up again through the context
 * kept by Init and updates the model found there.
 */
#include "Features/AB/ABModule.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"
#include "Features/AB/BalanceHelperService.h"

namespace Orvane::Features::AB {

void ABModule::Init(Core::GameContext& context) {
    ctx = &context;
    publications_.ToBin(context.GetBin<Core::ICommandRunner<InitABCommand>*>(), this);
    publications_.Slot<ABModule>(context, this);
}

void ABModule::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    // The handler holds a plain pointer to this module, so it must be gone before the module is.
    if (remote_ != nullptr)
        remote_->RemoveFetchCompleted(handlerId_);
    remote_ = nullptr;
}

void ABModule::Run(InitABCommand, Core::GameContext& context) {
    BalanceHelperService::Initialize();
    // Both inputs are checked before the model is built, so a missing one throws with the
    // repository's model unchanged.
    ABRepository* repository = context.Find<ABRepository>();
    if (repository == nullptr || repository->abData == nullptr)
        throw Core::MissingInstanceError(
            "The A/B repository is not registered and set up: InitABCommand needs the saved A/B tests");
    const ABConfig* config = context.Find<ABConfig>();
    if (config == nullptr)
        throw Core::MissingInstanceError("The A/B configuration is not published: InitABCommand needs it");
    auto built = std::make_unique<ABModel>(context);
    // Filled before it is handed over, so the repository receives a model that already has its
    // tests.
    built->Init(*repository->abData, *config);
    repository->SetModel(context, std::move(built));
    // Started after the model is in place, since a completion that finds no model applies nothing.
    Engine::Forget(StartFetch());
}

Engine::Task<void> ABModule::StartFetch() {
    Core::DebugTimer::Step("AB Module Start Fetch");
    try {
        Engine::IRemoteConfig& remote = Engine::Services::RemoteConfig();
        // One handler per service: running the command again must not add a second, which would
        // apply a fetch twice. It is added before the fetch starts, so that the completion is not
        // missed.
        if (remote_ != &remote) {
            if (remote_ != nullptr)
                remote_->RemoveFetchCompleted(handlerId_);
            remote_ = &remote;
            handlerId_ = remote.AddFetchCompleted(
                [this](const Engine::RemoteConfigResponse& r) { OnFetchCompleted(r); });
        }
        co_await remote.FetchConfigs({}, {});
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation goes on to whoever awaits the task, while other standard exceptions end in
        // the log.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[AB TESTS] Remote config fetch failed: {}", error.what()));
        co_return;
    }
    Core::DebugTimer::Step("AB Module Finish Fetch");
}

void ABModule::OnFetchCompleted(const Engine::RemoteConfigResponse&) {
    Core::DebugTimer::Step("Create AB Models");
    ABRepository* repository = ctx != nullptr ? ctx->Find<ABRepository>() : nullptr;
    if (repository != nullptr && repository->model != nullptr && remote_ != nullptr)
        repository->model->CreateABModels(*remote_);
    // Set even when there was no model to update.
    fetchCompleted_ = true;
}

}  // namespace Orvane::Features::AB

#pragma once

#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Command.h"
#include "Core/Context/Publications.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Tasks/Task.h"
#include "Features/AB/ABRepository.h"

namespace Orvane::Features::AB {

// Run at once by the boot after the save file is loaded.
struct InitABCommand : Core::ICommand {};

// Builds the A/B model from the saved assignments and the designer's tests, then fetches the remote
// configuration in the background and applies it when the service reports a completed fetch. The
// ABRepository (set up under "main", the save loaded) and the ABConfig must be published in the context
// before InitABCommand runs; the model is kept by the repository.
class ABModule final : public Core::ScriptableModule, public Core::ICommandRunner<InitABCommand> {
public:
    Core::GameContext* ctx = nullptr;

    bool FetchCompleted() const { return fetchCompleted_; }

    // Keeps the context, becomes the runner of InitABCommand and publishes itself.
    void Init(Core::GameContext& context) override;
    // Leaves the runner bin and stops listening to the remote configuration.
    void Dispose(Core::GameContext& context) override;

    void Run(InitABCommand command, Core::GameContext& context) override;

    Engine::Task<void> StartFetch();

private:
    void OnFetchCompleted(const Engine::RemoteConfigResponse& response);

    bool fetchCompleted_ = false;
    Engine::IRemoteConfig* remote_ = nullptr;
    Engine::RemoteConfigHandlerId handlerId_ = 0;
    Core::Publications publications_;
};

}  // namespace Orvane::Features::AB

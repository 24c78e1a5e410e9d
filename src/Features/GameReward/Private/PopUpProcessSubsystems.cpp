#include "Features/GameReward/Private/PopUpProcessSubsystems.h"

#include <optional>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameReward/Private/MergePopUpPresenters.h"
#include "Features/GameReward/Private/RewardPresenters.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/PopUpProcesses.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::GameReward {

// The pop-ups are windows of the kit throughout.
using namespace Game::UI;

namespace {

Engine::Handle<Character::CharacterCore> PlayerCharacter(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    return characters.elems.length > 0 ? Engine::Handle<Character::CharacterCore>(characters.elems.data[0])
                                       : Engine::Handle<Character::CharacterCore>();
}

// The reward windows' wait for their moment: first the sender's delay in unscaled time (slow motion does
// not stretch it), then until the character has not been hit for a while. A forced reward waits for
// neither. The character is held by a handle, so one destroyed meanwhile no longer holds the reward up.
Engine::Task<void> AwaitQuiet(Core::GameContext& ctx, bool force, std::optional<float> presentDelay,
                              Engine::CancellationToken token) {
    const Engine::Handle<Character::CharacterCore> character = PlayerCharacter(ctx);
    if (force)
        co_return;
    if (presentDelay) {
        const double start = Engine::Time::unscaledTime();
        while (Engine::Time::unscaledTime() - start < *presentDelay)
            co_await Engine::NextFrame();
    }
    while (character && Engine::Time::time() - character->lastAttack < RewardProcessSubsystem::QuietSeconds)
        co_await Engine::NextFrame(token);
}

}  // namespace

Engine::Task<void> RewardProcessSubsystem::Run(Core::GameContext& ctx, RewardProcess process,
                                               Engine::CancellationTokenSource& cts) {
    // Without a window manager no pop-up can show: failed before any wait.
    PopUpModule(ctx);
    co_await AwaitQuiet(ctx, process.force, process.presentDelay, cts.Token());
    if (const auto* simulation = ctx.Find<Simulation::SimulationSubsystem>();
        simulation != nullptr && simulation->isWorking)
        co_return;
    RewardPresenter& presenter = PopUpPresenter<RewardPresenter>(ctx);
    presenter.SetReward(std::move(process.reward));
    Open<RewardPresenter>(ctx);
    while (presenter.Opened)
        co_await Engine::NextFrame(cts.Token());
}

Engine::Task<void> RewardsProcessSubsystem::Run(Core::GameContext& ctx, RewardsProcess process,
                                                Engine::CancellationTokenSource& cts) {
    // Without a window manager no pop-up can show: failed before any wait.
    PopUpModule(ctx);
    co_await AwaitQuiet(ctx, process.force, process.presentDelay, cts.Token());
    RewardsPresenter& presenter = PopUpPresenter<RewardsPresenter>(ctx);
    presenter.SetReward(std::move(process.rewards), process.withRelease);
    Open<RewardsPresenter>(ctx);
    while (presenter.Opened)
        co_await Engine::NextFrame();
}

Engine::Task<void> MergeRewardProcessSubsystem::Run(Core::GameContext& ctx, MergeRewardProcess process,
                                                    Engine::CancellationTokenSource& cts) {
    // Without a window manager no pop-up can show: failed before any wait.
    PopUpModule(ctx);
    co_await AwaitQuiet(ctx, process.force, std::nullopt, cts.Token());
    MergeRewardPresenter& presenter = PopUpPresenter<MergeRewardPresenter>(ctx);
    presenter.SetReward(std::move(process), false);
    Open<MergeRewardPresenter>(ctx);
    while (presenter.Opened)
        co_await Engine::NextFrame(cts.Token());
}

Engine::Task<void> ItemAbilityPopUpProcessSubsystem::Run(Core::GameContext& ctx,
                                                         ItemAbilityPopUpProcess process,
                                                         Engine::CancellationTokenSource&) {
    // Without a window manager no pop-up can show: failed before any wait.
    PopUpModule(ctx);
    PopUpPresenter<ItemAbilityPopUpPresenter>(ctx);
    Open<ItemAbilityPopUpPresenter>(ctx, process.model);
    co_return;
}

}  // namespace Orvane::Features::GameReward

/*
 * Turns message, reward and item ability requests into open windows. The reward and ability runs
 * fill the presenter registered for their window before they open it, so the window never starts
 * with the previous request's data. The three reward runs first wait in AwaitQuiet and then keep
 * their task alive, frame by frame, until the window has closed. The message run closes its pop-up
 * itself after a fixed time, and the ability run ends as soon as its window is open. Requests are
 * taken by value because a coroutine keeps its own copy across suspensions, while the context must
 * outlive the task.
 */
#include "Features/UI/PopUpProcessSubsystems.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Features/UI/MergePopUpPresenters.h"
#include "Features/UI/RewardPresenters.h"
#include "Features/UI/UIModule.h"

namespace Orvane::Features::UI {

namespace {

// Throws when the context holds no window module, so the callers can use the reference without a
// check.
UIModule& Module(Core::GameContext& ctx) {
    UIModule* module = ctx.Find<UIModule>();
    if (module == nullptr)
        throw std::logic_error("No window manager to show pop-ups with");
    return *module;
}

// T must be the type registered under the key. A null result becomes an exception that names the
// key, which points at the missing registration.
template <class T>
T& Presenter(UIModule& module, const char* key) {
    T* presenter = module.Get<T>(key);
    if (presenter == nullptr)
        throw std::logic_error(std::string("No presenter registered for key ") + key);
    return *presenter;
}

// The first character in the bin counts as the player. An empty bin gives an empty handle, which
// tests false in AwaitQuiet.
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
    // Picked before the delay, so if there is no character at this moment the second wait is
    // skipped, even if one appears while the delay runs.
    const Engine::Handle<Character::CharacterCore> character = PlayerCharacter(ctx);
    if (force)
        co_return;
    // With a delay of 1.5 and a start at 20.0, the loop ends on the first frame at or after 21.5.
    // No delay, or one of zero or less, costs no frame here.
    if (presentDelay) {
        const double start = Engine::Time::unscaledTime();
        while (Engine::Time::unscaledTime() - start < *presentDelay)
            co_await Engine::NextFrame();
    }
    // lastAttack is read again on every pass, so a newer value during the wait starts the quiet
    // period over. This part runs on scaled time, unlike the delay above.
    while (character && Engine::Time::time() - character->lastAttack < RewardProcessSubsystem::QuietSeconds)
        co_await Engine::NextFrame(token);
}

}  // namespace

Engine::Task<void> MessagePopUpProcessSubsystem::Run(Core::GameContext& ctx, MessagePopUpProcess process,
                                                     Engine::CancellationTokenSource& cts) {
    UIModule& module = Module(ctx);
    // Fetched before the pop-up opens, so a missing registration throws while nothing is on screen
    // yet.
    MessagePopUpPresenter& presenter = Presenter<MessagePopUpPresenter>(module, "PopUp");
    module.OpenPopUp(process.message);
    co_await Engine::Delay(ShowSeconds, cts.Token());
    module.ClosePopUp(presenter, ctx);
    // The task ends a frame after the close, so code awaiting it does not go on in the very frame
    // in which the pop-up closes.
    co_await Engine::NextFrame(cts.Token());
}

Engine::Task<void> RewardProcessSubsystem::Run(Core::GameContext& ctx, RewardProcess process,
                                               Engine::CancellationTokenSource& cts) {
    UIModule& module = Module(ctx);
    co_await AwaitQuiet(ctx, process.force, process.presentDelay, cts.Token());
    // Checked after the wait, so a simulation that began during the wait also counts. The reward
    // window is then skipped and the task ends without opening anything.
    if (const auto* simulation = ctx.Find<Simulation::SimulationSubsystem>();
        simulation != nullptr && simulation->isWorking)
        co_return;
    RewardPresenter& presenter = Presenter<RewardPresenter>(module, RewardPresenter::WindowKey);
    presenter.reward = std::move(process.reward);
    module.Open(RewardPresenter::WindowKey, ctx);
    // Polls the presenter once a frame, so the task's end tells the awaiting code that the window
    // is closed.
    while (presenter.Opened)
        co_await Engine::NextFrame(cts.Token());
}

Engine::Task<void> RewardsProcessSubsystem::Run(Core::GameContext& ctx, RewardsProcess process,
                                                Engine::CancellationTokenSource& cts) {
    UIModule& module = Module(ctx);
    co_await AwaitQuiet(ctx, process.force, process.presentDelay, cts.Token());
    // The presenter is looked up after the wait, and its fields are written just before Open.
    // Nothing suspends in between, so no other task on this thread can overwrite them first.
    RewardsPresenter& presenter = Presenter<RewardsPresenter>(module, RewardsPresenter::WindowKey);
    presenter.rewards = std::move(process.rewards);
    presenter.withRelease = process.withRelease;
    module.Open(RewardsPresenter::WindowKey, ctx);
    while (presenter.Opened)
        co_await Engine::NextFrame();
}

Engine::Task<void> MergeRewardProcessSubsystem::Run(Core::GameContext& ctx, MergeRewardProcess process,
                                                    Engine::CancellationTokenSource& cts) {
    UIModule& module = Module(ctx);
    // A merge reward has no sender's delay, so unless it is forced it waits only for the
    // character's quiet period.
    co_await AwaitQuiet(ctx, process.force, std::nullopt, cts.Token());
    MergeRewardPresenter& presenter =
        Presenter<MergeRewardPresenter>(module, MergeRewardPresenter::WindowKey);
    presenter.withRelease = false;
    // The whole request moves into the presenter. This must stay below the AwaitQuiet call, which
    // still reads process.force.
    presenter.process = std::move(process);
    module.Open(MergeRewardPresenter::WindowKey, ctx);
    while (presenter.Opened)
        co_await Engine::NextFrame(cts.Token());
}

Engine::Task<void> ItemAbilityPopUpProcessSubsystem::Run(Core::GameContext& ctx,
                                                         ItemAbilityPopUpProcess process,
                                                         Engine::CancellationTokenSource&) {
    UIModule& module = Module(ctx);
    ItemAbilityPopUpPresenter& presenter =
        Presenter<ItemAbilityPopUpPresenter>(module, ItemAbilityPopUpPresenter::WindowKey);
    presenter.SetData(process.model);
    module.Open(presenter.key, ctx);
    // Nothing is awaited here. The co_return is what makes this function a coroutine, so it yields
    // a finished task while the window stays open.
    co_return;
}

}  // namespace Orvane::Features::UI

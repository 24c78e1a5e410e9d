/*
 * Finds the window manager and holds a message's turn in the queue from opening its pop-up until
 * after closing it.
 */
#include "Game/UI/PopUpProcesses.h"

#include "Core/Context/GameContext.h"
#include "Engine/Tasks/Awaiters.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Game::UI {

UIModule& PopUpModule(Core::GameContext& ctx) {
    UIModule* module = ctx.Find<UIModule>();
    if (module == nullptr)
        throw std::logic_error("No window manager to show pop-ups with");
    return *module;
}

Engine::Task<void> MessagePopUpProcessSubsystem::Run(Core::GameContext& ctx, MessagePopUpProcess process,
                                                     Engine::CancellationTokenSource& cts) {
    UIModule& module = PopUpModule(ctx);
    // Both lookups come before the opening, so a missing manager or presenter throws with nothing
    // yet asked to show.
    MessagePopUpPresenter& presenter = PopUpPresenter<MessagePopUpPresenter>(ctx);
    module.OpenPopUp(process.message);
    co_await Engine::Delay(ShowSeconds, cts.Token());
    module.ClosePopUp(presenter, ctx);
    // The turn lasts one frame beyond the close before it completes.
    co_await Engine::NextFrame(cts.Token());
}

}  // namespace Orvane::Game::UI

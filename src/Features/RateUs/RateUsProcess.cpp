#include "Features/RateUs/RateUsProcess.h"

#include "Core/Commands/IAsyncProcessRunner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/RateUs/Private/RateUsPresenter.h"
#include "Features/RateUs/RateUsModel.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::RateUs {

Engine::Task<void> RateUsProcessor::Run(Core::GameContext& ctx, RateUsProcess process,
                                        Engine::CancellationTokenSource& cts) {
    if (const auto* simulation = ctx.Find<Simulation::SimulationSubsystem>();
        simulation != nullptr && simulation->isWorking)
        co_return;
    const Core::Bin<Core::IAsyncProcessRunner*>& queue = ctx.GetBin<Core::IAsyncProcessRunner*>();
    for (;;) {
        // The prompt never cuts into a flow: what was queued behind it (the camera tour of the business
        // that triggered it, a reward pop-up) goes first, and the prompt asks again after them.
        if (queue.elems.length > 0) {
            co_await Engine::NextFrame(cts.Token());
            Core::ExecuteProcess(ctx, process);
            co_return;
        }
        const auto* module = ctx.Find<UI::UIModule>();
        if (module == nullptr || module->OpenedWindows() == 0)
            break;
        co_await Engine::NextFrame(cts.Token());
    }
    const auto* model = ctx.Find<RateUsModel>();
    if (model != nullptr && !model->Rated())
        UI::Open<RateUsPresenter>(ctx);
}

}  // namespace Orvane::Features::RateUs

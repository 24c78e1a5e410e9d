#include "Features/RateUs/RateUsProcess.h"

#include "Core/Context/GameContext.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/RateUs/Private/RateUsPresenter.h"
#include "Features/RateUs/RateUsModel.h"
#include "Features/Simulation/SimulationSubsystem.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::RateUs {

Engine::Task<void> RateUsProcessor::Run(Core::GameContext& ctx, RateUsProcess,
                                        Engine::CancellationTokenSource& cts) {
    if (const auto* simulation = ctx.Find<Simulation::SimulationSubsystem>();
        simulation != nullptr && simulation->isWorking)
        co_return;
    auto* module = ctx.Find<UI::UIModule>();
    while (module != nullptr && module->OpenedWindows() > 0)
        co_await Engine::NextFrame(cts.Token());
    const auto* model = ctx.Find<RateUsModel>();
    if (model != nullptr && !model->Rated())
        UI::Open<RateUsPresenter>(ctx);
}

}  // namespace Orvane::Features::RateUs

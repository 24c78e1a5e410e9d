/*
 * Opens a gate as a reward, and shows a gate to the player as a queued process. Apply finds the
 * model, unlocks it and then does the camera visit and the district rise itself only when no
 * creation runner is listening to that gate.
 */
#include "Features/Gates/GatesReward.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Text/Printable.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Gates/GatesCore.h"
#include "Features/Gates/GatesRepository.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Gates {

void GatesReward::Construct(Core::GameContext&) {
    icon = "Gate";
}

void GatesReward::Apply(Core::GameContext& ctx) {
    auto* repository = ctx.Find<GatesRepository>();
    GatesModel* model = repository != nullptr ? repository->GetOrCreate(key) : nullptr;
    // A context without a repository ends here too, with the same exception as an unknown key.
    if (model == nullptr)
        throw std::out_of_range("No gate has the key '" + std::string(Engine::Printable(key)) + "'");
    // Taken before Unlock, because the opening handlers run inside that call.
    const bool watched = model->watched;
    if (!model->Unlock(ctx))
        return;
    // A gate the creation listens to has shown and reported its opening already.
    if (watched)
        return;
    FocusOnGate(ctx, key);
    RaiseDistrict(ctx, *model->staticData);
}

void GatesReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("A gate reward has no silent form (gate '" + std::string(Engine::Printable(key)) +
                           "'): apply it with Apply");
}

Engine::Task<void> GatesOpenProcessRunnerSubsystem::Run(Core::GameContext& ctx, GateOpenProcess process,
                                                        Engine::CancellationTokenSource&) {
    // A process without a core completes at once and moves no camera.
    if (process.gatesCore != nullptr) {
        ::Orvane::Camera::FocusCameraProcess focus;
        focus.title = StatefulUI::LocalizationUtils::GetPhrase("GATE_UNLOCK", "New Area Unlocked");
        focus.position = process.gatesCore->pos;
        Core::ExecuteProcess(ctx, focus);
    }
    co_return;
}

}  // namespace Orvane::Features::Gates

/*
 * Records in the save that the garage is on offer, then draws the player to it in one of two ways,
 * chosen by whether the renovation can be paid for. It relies on the garage having been published
 * beforehand; without one only the flag changes.
 */
#include "Features/Mounts/MountGarageReward.h"

#include <stdexcept>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/Private/MountGarageCore.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Mounts {

void MountGarageReward::Construct(Core::GameContext&) {
    icon = "Bike";
}

void MountGarageReward::Apply(Core::GameContext& ctx) {
    MountModel* bike = MountModel::Of(ctx);
    if (bike == nullptr)
        return;
    // Set before the garage is looked up, so the offer is kept even when no garage is there to
    // show it, and without telling the flag's listeners.
    bike->data->available->SetWithoutNotify(true);
    const auto& garages = ctx.GetBin<MountGarageCore*>();
    MountGarageCore* garage = garages.elems.length > 0 ? garages.elems.data[0] : nullptr;
    if (!bike->CanUnlock(ctx, false)) {
        if (garage == nullptr)
            return;
        ::Orvane::Camera::FocusCameraProcess focus;
        focus.title = StatefulUI::LocalizationUtils::GetPhrase("GARAGE_UNLOCK", "---");
        focus.position = garage->Position();
        Core::ExecuteProcess(ctx, focus);
    } else if (garage != nullptr) {
        garage->OnScreen(ctx);
    }
}

void MountGarageReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("The garage's offer is never granted silently");
}

}  // namespace Orvane::Features::Mounts

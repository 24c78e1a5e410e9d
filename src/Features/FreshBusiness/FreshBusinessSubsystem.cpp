/*
 * Each frame, steps every business in the model bin by the seconds between its stored stamp and
 * the frame's clock, then moves the stamp. OnAwake has to fetch the bin first; until then OnUpdate
 * does nothing.
 */
#include "Features/FreshBusiness/FreshBusinessSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"

namespace Orvane::Features::FreshBusiness {

void FreshBusinessSubsystem::OnAwake(Core::GameContext& context) {
    models = &context.GetKeyBin<FreshBusinessModel*>();
}

void FreshBusinessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (models == nullptr)
        return;
    for (int32_t i = 0; i < models->iteration.length; ++i) {
        FreshBusinessModel& model = *Core::GetByIndex(*models, i);
        const int64_t diff = vars.totalSeconds - model.data->lastResource->Value();
        // Less than a second leaves the stamp alone, as does a clock that stands behind it.
        if (diff < 1)
            continue;
        model.Step(static_cast<float>(diff));
        model.data->lastResource->Value(vars.totalSeconds);
    }
}

}  // namespace Orvane::Features::FreshBusiness

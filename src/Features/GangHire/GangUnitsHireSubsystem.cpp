/*
 * Runs the production clock of the hire queue each frame. A hire record is paired with the queue
 * entry at the same index; the seconds left are written into that entry, and at zero or below one
 * unit is added and the repository takes the entry out. OnAwake has to come first, since OnUpdate
 * works on the bins it looks up.
 */
#include "Features/GangHire/GangUnitsHireSubsystem.h"

#include <algorithm>

#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/StringHash.h"
#include "Features/GangHire/GangHireRepository.h"

namespace Orvane::Features::GangHire {

void GangUnitsHireSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    bin = &context.GetBin<GangHireModel*>();
    queueModels = &context.GetBin<GangHireQueueModel*>();
    gangUnits = &context.GetKeyBin<GangUnitModel*>();
}

void GangUnitsHireSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    auto* repository = gameContext->Find<GangHireRepository>();
    for (int32_t i = 0; i < std::min(bin->elems.length, queueModels->elems.length); ++i) {
        GangHireModel& hire = *bin->elems.data[i];
        GangHireQueueModel& queued = *queueModels->elems.data[i];
        if (!queued.processing->Value())
            queued.processing->Value(true);
        const int64_t productionTime = queued.staticData->productionTime;
        // With lastHire at 100, a production time of 30 and a clock of 145 this gives -15, so the
        // hire is done. lastHire then becomes 130, not 145, and the next entry starts with 15
        // seconds already counted.
        queued.remainingTime->Value(hire.data->lastHire->Value() + productionTime - vars.totalSeconds);
        if (queued.remainingTime->Value() > 0)
            continue;
        hire.data->lastHire->Value(hire.data->lastHire->Value() + productionTime);
        GangUnitModel* unit = nullptr;
        if (Core::TryGet(*gangUnits, Core::StringHash(queued.staticData->key), unit) && unit != nullptr)
            unit->data->amount->Value(unit->data->amount->Value() + 1);
        if (repository != nullptr)
            repository->RemoveAt(queued, false, vars.totalSeconds);
    }
}

}  // namespace Orvane::Features::GangHire

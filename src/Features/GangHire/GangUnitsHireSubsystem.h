#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"

namespace Orvane::Features::GangHire {

class GangHireModel;
class GangHireQueueModel;
class GangUnitModel;

// Hires the unit at the head of the queue once its production time has passed. The clock moves on by
// whole production times, so time away is credited, one hire a frame.
class GangUnitsHireSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::Bin<GangHireModel*>* bin = nullptr;
    Core::Bin<GangHireQueueModel*>* queueModels = nullptr;
    Core::KeyBin<GangUnitModel*>* gangUnits = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::GangHire

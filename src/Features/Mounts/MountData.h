#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Features/GameData/LastPositionDataModel.h"

namespace Orvane::Features::Mounts {

class MountUpgradeData final : public Core::DataModel {
public:
    MountUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
};

// The bike.
class MountData final : public Core::DataModel {
public:
    MountData();

    GameData::LastPositionDataModel* lastPosition = nullptr;
    Core::DataVar<bool>* mounted = nullptr;
    // Euler angles in degrees, kept in the same three-float record as positions.
    GameData::LastPositionDataModel* lastRotation = nullptr;
    Core::DataVar<bool>* unlocked = nullptr;
    // The garage has been renovated.
    Core::DataVar<bool>* isBuildingUnlocked = nullptr;
    // The garage has been offered.
    Core::DataVar<bool>* available = nullptr;
    // One per upgrade, matched by position.
    Core::ListDataModel<MountUpgradeData>* mountUpgradesData = nullptr;
    Core::DataVar<bool>* gotFromOffer = nullptr;
    // The last computed tier.
    Core::DataVar<int32_t>* tier = nullptr;
};

}  // namespace Orvane::Features::Mounts

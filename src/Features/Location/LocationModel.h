#pragma once

#include "Core/Context/KeyBin.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Location/LocationDataModel.h"
#include "Features/Location/LocationStaticData.h"

namespace Orvane::Features::Enemies {
class EnemySpawnModel;
}

namespace Orvane::Features::Location {

// A location over its saved state.
class LocationModel final : public Core::BaseModel<LocationDataModel, LocationStaticData, LocationBalance> {
public:
    // The game's key bin of spawner models.
    Core::KeyBin<Enemies::EnemySpawnModel*>* spawnModels = nullptr;
};

}  // namespace Orvane::Features::Location

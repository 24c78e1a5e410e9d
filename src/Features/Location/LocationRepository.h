#pragma once

#include "Core/Repositories/IModelRepository.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Location/LocationDataModel.h"
#include "Features/Location/LocationModel.h"

namespace Orvane::Features::Location {

// Keeps two save nodes that nothing fills: they are written empty, so the save keeps its shape.
class LocationRepository final : public Core::IModelRepository<LocationModel> {
public:
    Core::DicDataModel<LocationDataModel>* locationDataModels = nullptr;
    LocationDataModel* currentLocationDataModel = nullptr;

    void Setup(Core::DataModel& root) override {
        root.Create(locationDataModels, "LocationDataModels");
        root.Create(currentLocationDataModel, "CurrentLocationDataModel");
    }
    // The game node publishes the repository in the context when it registers it.
    void Init(Core::GameContext&) override {}
    void Dispose(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::Location

#pragma once

#include <memory>

#include "Core/Context/Publications.h"
#include "Core/Repositories/IModelRepository.h"
#include "Features/Gym/GymModel.h"

namespace Orvane::Features::Gym {

// The gym's save node "gym_data" and its model. The game does not register it: the gym stays dormant
// until something does (see GymHarness in the tests, and the "GymOpen" debug variable).
class GymRepository final : public Core::IModelRepository<GymModel> {
public:
    GymData* gymData = nullptr;
    std::unique_ptr<GymModel> model;

    void Setup(Core::DataModel& root) override;
    // Needs GymStaticData and a GymBalance in the context; publishes the model and puts it in the bin of
    // GymModel that the per-frame step walks.
    void Init(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::Gym

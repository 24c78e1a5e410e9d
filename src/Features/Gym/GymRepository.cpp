#include "Features/Gym/GymRepository.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"

namespace Orvane::Features::Gym {

void GymRepository::Setup(Core::DataModel& root) {
    root.Create(gymData, "gym_data");
}

void GymRepository::Init(Core::GameContext& ctx) {
    auto* staticData = ctx.Find<GymStaticData>();
    auto* balance = ctx.Find<GymBalance>();
    if (staticData == nullptr || balance == nullptr)
        throw std::logic_error("The gym needs its static data and balance before its repository starts");
    publications_.Slot<GymRepository>(ctx, this);
    model = std::make_unique<GymModel>();
    model->Init(gymData, staticData, balance);
    publications_.Slot<GymModel>(ctx, model.get());
    publications_.ToBin(ctx.GetBin<GymModel*>(), model.get());
}

void GymRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    model.reset();
}

}  // namespace Orvane::Features::Gym

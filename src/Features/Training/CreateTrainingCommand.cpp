/*
 * Binds the gym placed in the current location to the first training model and publishes the
 * resulting building. Run reuses the TrainingCore already on the object or adds one, gives it its
 * model and figure, publishes it in three bins, and only then calls Init and queues the minimap
 * element. Dispose withdraws the publications before the base runner is disposed.
 */
#include "Features/Training/CreateTrainingCommand.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Features/Training/Private/TrainingCore.h"
#include "Features/Training/TrainingRepository.h"
#include "Features/Training/TrainingView.h"

namespace Orvane::Features::Training {

void TrainingCreateCommandRunner::Run(CreateTrainingCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* repository = ctx.Find<TrainingRepository>();
    TrainingModel* model = repository != nullptr ? repository->First() : nullptr;
    // All lookups are checked before the scene is touched, so a return here leaves no half-bound
    // building.
    if (city == nullptr || city->training.core == nullptr || model == nullptr)
        return;
    Engine::GameObject& object = *city->training.core;
    TrainingCore* core = object.GetComponent<TrainingCore>();
    // Only a core added here takes its place from the object; one already there keeps its pos and
    // rot.
    if (core == nullptr) {
        core = object.AddComponent<TrainingCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    core->model = model;
    // A figure already built is kept, so another run does not put a second one under the object.
    if (core->trainingView == nullptr)
        core->trainingView = &BuildTrainingFigure(object.transform());
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToKeyBin(ctx.GetKeyBin<TrainingCore*>(), Core::StringHash(city->training.key), core);
    published_.ToBin(ctx.GetBin<Character::IGymRespawn*>(), static_cast<Character::IGymRespawn*>(core));
    core->Init(ctx);
    Minimap::QueueTrainingMapElement(ctx, *core);
}

void TrainingCreateCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Training

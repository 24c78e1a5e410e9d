/*
 * Attaches the expensive training's core to the city's placed object and makes it known to the
 * rest of the game. Run looks up the location and the model, finds or adds the core component,
 * gives it its model and dressing, publishes it in two bins, initialises it and queues its map
 * element. Dispose withdraws what was published.
 */
#include "Features/ExpensiveTraining/CreateExpensiveTrainingCommand.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/ExpensiveTraining/Private/ExpensiveTrainingCore.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"

namespace Orvane::Features::ExpensiveTraining {

void ExpensiveTrainingCoreCreateCommandRunner::Run(CreateExpensiveTrainingCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* repository = ctx.Find<ExpensiveTrainingRepository>();
    ExpensiveTrainingModel* model = repository != nullptr ? repository->Model() : nullptr;
    if (city == nullptr || city->expensiveTraining.core == nullptr || model == nullptr)
        return;
    Engine::GameObject& object = *city->expensiveTraining.core;
    ExpensiveTrainingCore* core = object.GetComponent<ExpensiveTrainingCore>();
    // An existing component is reused, so position and rotation are taken from the object just
    // when the component is added, while the model is set again on each full run.
    if (core == nullptr) {
        core = object.AddComponent<ExpensiveTrainingCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    core->model = model;
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToKeyBin(ctx.GetKeyBin<ExpensiveTrainingCore*>(), Core::StringHash(ExpensiveTrainingsKey),
                        core);
    core->Init(ctx);
    Minimap::QueueTrainingMapElement(ctx, *core);
}

void ExpensiveTrainingCoreCreateCommandRunner::Dispose() {
    // Takes the core out of both bins before the base class is disposed.
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::ExpensiveTraining

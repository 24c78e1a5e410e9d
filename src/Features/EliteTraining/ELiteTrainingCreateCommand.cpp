/*
 * Connects the placed coffee shop building to the repository's model at start-up and undoes it on
 * disposal. Run asks the A/B test first, then finds or adds the building's component, gives it the
 * model, publishes it in two bins and calls its Init. After that the upgrades' modifiers go onto
 * the player's stats, and applied_ remembers them so that Dispose can take the same ones off.
 */
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/Stats/Stat.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/AB/ABModel.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/EliteTraining/Private/EliteTrainingCore.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Game/Keys/ABTests.h"

namespace Orvane::Features::EliteTraining {

bool CoffeeShopWired(const AB::ABModel* ab) {
    AB::ABTestModel* test = nullptr;
    return ab != nullptr && ab->TryGetAB(Game::Keys::ABTests::WITHCOFFEESHOP, test) && test != nullptr &&
           test->Variant() != "B";
}

void EliteTrainingCreateCommandRunner::OnStart(Core::GameContext& ctx) {
    trainings = &ctx.GetBin<EliteTrainingCore*>();
}

void EliteTrainingCreateCommandRunner::Run(ELiteTrainingCreateCommand, Core::GameContext& ctx) {
    // Taken here as well as in OnStart, so Run does not rely on OnStart having come first. Dispose
    // needs the bin even when the A/B test leaves the shop out.
    trainings = &ctx.GetBin<EliteTrainingCore*>();
    if (!CoffeeShopWired(ctx.Find<AB::ABModel>()))
        return;
    auto* repository = ctx.Find<EliteTrainingRepository>();
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (repository == nullptr || repository->model == nullptr || city == nullptr ||
        city->eliteTraining.core == nullptr)
        throw std::logic_error("The coffee shop is in the game but the city places none (\"eliteTraining\")");
    Engine::GameObject& placed = *city->eliteTraining.core;
    EliteTrainingCore* core = placed.GetComponent<EliteTrainingCore>();
    // A component already on the object keeps its position, rotation and dressing; only a newly
    // added one takes them here.
    if (core == nullptr) {
        core = placed.AddComponent<EliteTrainingCore>();
        core->pos = placed.transform().position();
        core->rot = placed.transform().rotation();
        core->TakeDressing(Location::LockedDressing, Location::UnlockedDressing);
    }
    // The model is set before publishing, so whoever finds the building in a bin finds it with its
    // model.
    core->model = repository->model.get();
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToBin(*trainings, core);
    core->Init(ctx);

    auto* player = ctx.Find<Inventory::PlayerRepository>();
    if (player == nullptr || player->model == nullptr)
        throw std::logic_error("The coffee shop's upgrades have no player to act on");
    for (const auto& upgrade : core->model->upgradeModels) {
        player->model->AddStatModifier(*upgrade->modifier,
                                       static_cast<int32_t>(upgrade->staticData->statType));
        // Borrowed: the upgrade model owns the modifier. Dispose reads through these pointers, so
        // the models must live until then.
        applied_.push_back(upgrade->modifier.get());
    }
}

void EliteTrainingCreateCommandRunner::Dispose() {
    if (gameContext != nullptr)
        if (auto* player = gameContext->Find<Inventory::PlayerRepository>();
            player != nullptr && player->model)
            for (Core::StatModifier* modifier : applied_) {
                Core::Stat* stat = nullptr;
                if (Core::TryGetValue(player->model->stats, modifier->statType, stat) && stat != nullptr)
                    stat->RemoveModifier(modifier);
            }
    applied_.clear();
    // Comes before the bin goes to Core::Dispose below, because published_ still has an entry in
    // it to take back.
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
    if (trainings != nullptr)
        Core::Dispose(*trainings);
}

}  // namespace Orvane::Features::EliteTraining

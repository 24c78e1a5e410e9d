/*
 * Checks that a companion's unit keeps no combat numbers of its own: damage comes from its model,
 * and health is read from and written to the model's saved data. The game is booted first because
 * the model is taken from the player's repository.
 */
#include "Features/CompanionUnits/CompanionCore.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Companions/CompanionDataModel.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Companions {
namespace {

// The unit fights with its companion's numbers and writes its wounds into the companion's save; the
// predicate finds a model's unit.
TEST(CompanionCore, FightsWithItsModelsDamageAndKeepsItsHealthInTheSave) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    CompanionModel* corvin = ctx.Find<Inventory::PlayerRepository>()->model->GetCompanion("Corvin");
    ASSERT_NE(corvin, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("Corvin");
    auto* unit = object->AddComponent<CompanionCore>();

    EXPECT_EQ(unit->Damage(), 0.0) << "no model, no damage";
    EXPECT_EQ(unit->Health(), 0.0);
    // Without a model there is no save to write to, and the call must simply return.
    unit->Health(50.0);
    // The predicate compares the unit's model with the given one, so a unit without a model does
    // not match.
    EXPECT_FALSE(Equal{corvin}.Check(unit));

    unit->model = corvin;
    EXPECT_DOUBLE_EQ(unit->Damage(), corvin->Damage());
    EXPECT_GT(unit->Damage(), 0.0);
    unit->Health(120.5);
    EXPECT_EQ(corvin->data->health->Value(), 120.5);
    EXPECT_EQ(unit->Health(), 120.5);
    EXPECT_TRUE(Equal{corvin}.Check(unit));
    // A null unit is a valid question and is answered with false.
    EXPECT_FALSE(Equal{corvin}.Check(nullptr));
    Engine::Destroy(object);
}

}  // namespace
}  // namespace Orvane::Features::Companions

/*
 * Flies icons from a UI element to a target in the booted game and counts how often the flight
 * reports its landing. The fixture hangs source and target under the first world canvas, and
 * Flight builds a command whose callback raises the shared counter. A test then runs commands,
 * advances the clock and reads the count.
 */
#include "Features/Mansion/ScreenParticleCommand.h"

#include <gtest/gtest.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/UI/WorldCanvas.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Mansion {
namespace {

class ScreenParticles : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        Game::UI::WorldCanvas* canvas = Game::UI::WorldCanvas::First(*ctx);
        // A failed assertion ends SetUp here and googletest then skips the test body, so a null
        // canvas is never dereferenced.
        ASSERT_NE(canvas, nullptr);
        source = Engine::GameObject::Create("Source", &canvas->uiRoot->transform())->AddComponent<Engine::RectTransform>();
        target = Engine::GameObject::Create("Target", &canvas->uiRoot->transform());
        target->transform().SetPosition({300.0f, 200.0f, 0.0f});
    }
    ScreenParticleCommand Flight(int32_t amount) {
        ScreenParticleCommand command;
        command.amount = amount;
        command.sprite = "crew";
        command.source = source;
        command.target = &target->transform();
        command.onFinish = [this] { ++finished; };
        return command;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    Engine::RectTransform* source = nullptr;
    Engine::GameObject* target = nullptr;
    int32_t finished = 0;
};

// The landing is told once, when the last icon lands; with nothing to fly from it is told at once.
TEST_F(ScreenParticles, TheLastIconToLandFinishesTheFlightOnce) {
    Core::ExecuteImmediate(*ctx, Flight(3));
    game.AdvanceSeconds(ScreenParticleFlightSeconds);
    EXPECT_EQ(finished, 0) << "the later icons still fly";
    game.AdvanceSeconds(0.5);
    EXPECT_EQ(finished, 1);

    ScreenParticleCommand nowhere = Flight(1);
    nowhere.source = nullptr;
    // The count goes from 1 to 2 without the clock moving, so the callback has to run inside this
    // call.
    Core::ExecuteImmediate(*ctx, std::move(nowhere));
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace Orvane::Features::Mansion

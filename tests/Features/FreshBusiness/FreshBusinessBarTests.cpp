/*
 * Checks the bar that hangs over a locked gate and the button on it that leads the player to
 * whatever opens the gate. The fixture registers one spawner under the hash of its key, and a bar
 * is created over the building and initialised with a gate. A click looks up the gate's target and
 * leaves a camera request and a sound command in the context's bins, where the tests read them.
 */
#include "Features/FreshBusiness/FreshBusinessBar.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Buildings/BuildingsFixture.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Enemies/EnemySpawnConfig.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::FreshBusiness {
namespace {

class FreshBusinessBarTest : public Tests::BuildingBarsScene {
protected:
    void SetUp() override {
        BuildingBarsScene::SetUp();
        phrases.Use({{"GATES_LOCK", "Beat the farm gang"}, {"SHOW", "Show"}});
        Pool(bars, FreshBusinessBarTemplate, BuildFreshBusinessBar);
        config.key = "Spawn_Farm";
        config.position = {90.0f, 0.0f, 5.0f};
        spawn.staticData = &config;
        // The bin receives the address of a fixture member, so `spawn` and the `config` it points
        // to must stay in place while a bar can be clicked.
        Core::Add(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(config.key), &spawn);
    }
    void TearDown() override {
        bars.Dispose(ctx);
        BuildingBarsScene::TearDown();
    }
    FreshBusinessBar* Create(const GatesLock& gate) {
        auto* bar =
            UI::WorldCanvas::Create<FreshBusinessBar>(ctx, &building->transform(), {0.0f, 2.0f, 0.0f});
        bar->Init("GATES_LOCK", "", ctx, gate);
        return bar;
    }
    const Core::List<::Orvane::Camera::FocusCameraProcess>& Focuses() {
        // Read straight after a click with no frame in between, so a request is still waiting in
        // the bin.
        return ctx.GetBin<::Orvane::Camera::FocusCameraProcess>().elems;
    }

    Enemies::EnemySpawnConfig config;
    Enemies::EnemySpawnModel spawn;
    FreshBusinessBarProvider bars;
};

TEST_F(FreshBusinessBarTest, TheShowButtonPointsTheCameraAtTheSpawnerThatOpensTheGate) {
    FreshBusinessBar* bar = Create({false, 0, "Spawn_Farm"});
    EXPECT_EQ(bar->text->text(), "en:Beat the farm gang");
    EXPECT_EQ(bar->cost->text(), "en:Show");
    ASSERT_TRUE(bar->btn->gameObject().activeSelf());
    bar->btn->onClick.Invoke();
    ASSERT_EQ(Focuses().length, 1);
    // The target is the position from the spawner's static data, and the request repeats the bar's
    // own translated text as its title.
    EXPECT_EQ(Focuses().data[0].position, config.position);
    EXPECT_EQ(Focuses().data[0].title, "en:Beat the farm gang");
    EXPECT_EQ(ctx.GetBin<Game::PlaySoundCommand>().elems.length, 1);

    phrases.languages.SelectLocale("de");
    EXPECT_EQ(bar->cost->text(), "de:Show") << "both labels follow the language";
}

TEST_F(FreshBusinessBarTest, AGateWithNeitherBossNorSpawnerShowsNoButtonAndAnUnknownOneFocusesNothing) {
    // The gate names no boss and no spawner. Besides hiding the button, Init must leave no click
    // listener on it.
    FreshBusinessBar* bar = Create({false, 0, ""});
    EXPECT_FALSE(bar->btn->gameObject().activeSelf());
    EXPECT_EQ(bar->btn->onClick.listenerCount(), 0u);

    // The button depends on the gate naming a target, not on that target being found. The lookup
    // happens on the click, which then has to cope with finding nothing.
    bar->Init("GATES_LOCK", "", ctx, {false, 0, "Spawn_Nowhere"});
    EXPECT_TRUE(bar->btn->gameObject().activeSelf());
    bar->btn->onClick.Invoke();
    EXPECT_EQ(Focuses().length, 0);
    bar->Init("GATES_LOCK", "", ctx, {true, 3, ""});
    bar->btn->onClick.Invoke();
    EXPECT_EQ(Focuses().length, 0) << "no city, so no boss of that number";
}

}  // namespace
}  // namespace Orvane::Features::FreshBusiness

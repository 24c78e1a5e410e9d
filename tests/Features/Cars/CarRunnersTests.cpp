/*
 * Sends a tagged collider in and out of the car triggers of the booted city and follows a drive
 * offer from the display to the seat and back. The walker and the game's character are separate
 * objects: the walker sets off the triggers, while the character is what taking the offer removes.
 * The tests call an action directly, let frames run and then read the context's bins, which list
 * the offers on display, the driven car, the camera targets and the character.
 */
#include "Features/Cars/Private/CarRunners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Features/Cars/Private/CarCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/IMapElement.h"
#include "Game/ICameraTarget.h"
#include "Support/GameHarness.h"

namespace {

using namespace Orvane;
using Features::Cars::CarCore;
using Features::Character::CharacterCore;
using Features::Hud::HUDAction;

// The booted city with its cars, and a solid collider tagged "Player" that walks into their triggers.
class CarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // The location's instance is used right below, so the city must be up by then.
        game.RunFrames(40);
        ctx = game.Host().Boot()->gameContext;
        Features::Location::LocationView* city =
            ctx->Find<Features::Location::TemporaryLocationProvider>()->Instance();
        ASSERT_GE(city->cars.size(), 2u);
        // Keeps the order of the city's list, with null for an object that has no CarCore. The two
        // cars the tests use are checked next.
        for (Engine::GameObject* object : city->cars)
            cars.push_back(object->GetComponent<CarCore>());
        ASSERT_NE(cars[0], nullptr);
        ASSERT_NE(cars[1], nullptr);
        walker = Engine::GameObject::Create("Walker");
        walker->SetTag("Player");
        walker->AddComponent<Engine::BoxCollider>();
        // Parks the walker far from the cars, so no offer stands before a test makes its first
        // move.
        WalkTo(Engine::Vector3(500.0f));
    }

    // Jumps there rather than walking. The two frames let the triggers notice the new position
    // before the caller checks.
    void WalkTo(const Engine::Vector3& at) {
        walker->transform().SetPosition(at);
        game.RunFrames(2);
    }
    bool OnDisplay(HUDAction* action) { return Core::IndexOf(ctx->GetBin<HUDAction*>(), action) >= 0; }
    // Null when the bin is empty, which is the expected state while the player sits in a car.
    CharacterCore* Character() {
        const Core::Bin<CharacterCore*>& characters = ctx->GetBin<CharacterCore*>();
        return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
    }
    bool OnMap(Features::Minimap::IMapElement* element) {
        return Core::IndexOf(ctx->GetBin<Features::Minimap::IMapElement*>(), element) >= 0;
    }
    // Copies the bin into a vector, so one comparison covers content, order and length, and a
    // leftover second target fails it.
    std::vector<::Orvane::Camera::ICameraTarget*> CameraTargets() {
        const auto& bin = ctx->GetBin<::Orvane::Camera::ICameraTarget*>();
        return {bin.elems.data, bin.elems.data + bin.elems.length};
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    std::vector<CarCore*> cars;
    Engine::GameObject* walker = nullptr;
};

TEST_F(CarsTest, TheTriggerOffersTheSameDriveActionWhileThePlayerIsInIt) {
    CarCore& car = *cars[1];
    HUDAction* offer = car.hudAction.get();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->actionType, Game::UI::HUDActionType::Drive);
    EXPECT_FALSE(OnDisplay(offer));

    WalkTo(car.Position());
    EXPECT_TRUE(OnDisplay(offer));
    WalkTo(car.Position() + Engine::Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_FALSE(OnDisplay(offer)) << "leaving the trigger withdraws the offer";
    WalkTo(car.Position());
    // Compares the pointer, not the kind of action: a newly made Drive action would fail here.
    EXPECT_EQ(car.hudAction.get(), offer);
    EXPECT_TRUE(OnDisplay(offer)) << "coming back offers the same action again";
    // A second collider of the player coming in offers nothing more.
    Engine::GameObject* other = Engine::GameObject::Create("Walker's hand");
    other->SetTag("Player");
    other->AddComponent<Engine::BoxCollider>();
    other->transform().SetPosition(car.Position());
    game.RunFrames(2);
    const Core::Bin<HUDAction*>& offers = ctx->GetBin<HUDAction*>();
    // Counted, because OnDisplay cannot tell one entry from two.
    EXPECT_EQ(std::count(offers.elems.data, offers.elems.data + offers.elems.length, offer), 1);
    // The second collider goes while still inside the trigger. The offer must nevertheless be
    // withdrawn when the walker moves to the other car.
    Engine::Destroy(other);

    WalkTo(cars[0]->Position());
    EXPECT_FALSE(OnDisplay(offer));
    EXPECT_TRUE(OnDisplay(cars[0]->hudAction.get())) << "each car offers only its own action";
}

// Taking the offer takes the character apart and seats the player in the car, which the camera follows;
// the minimap shows it as the player. The runner's own Drive action gets the player out, and the
// character is assembled and dressed again.
// Nothing reads the missing character as an error in between.
TEST_F(CarsTest, EnteringTakesTheCharacterApartAndLeavingAssemblesItAgain) {
    CarCore& car = *cars[1];
    Features::Cars::CarEnterCommandRunner* runner = Features::Cars::EnterRunner(*ctx);
    ASSERT_NE(runner, nullptr);
    // A handle rather than a plain pointer, so the test can still ask whether the character is
    // alive after it has been replaced.
    const Engine::Handle<CharacterCore> before = Character();
    ASSERT_TRUE(before.IsAlive());

    WalkTo(car.Position());
    car.hudAction->Action();
    game.RunFrames(2);
    EXPECT_EQ(Character(), nullptr);
    // While the player drives, the old character is switched off but not destroyed. It dies when
    // leaving the car assembles the new one.
    ASSERT_TRUE(before.IsAlive());
    EXPECT_FALSE(before->gameObject().activeInHierarchy()) << "out of play with its body";
    EXPECT_EQ(CameraTargets(), std::vector<::Orvane::Camera::ICameraTarget*>{&car});
    // A reference to the live bin, so the later length checks see its current content without
    // fetching it again.
    const Core::Bin<CarCore*>& driven = ctx->GetBin<CarCore*>();
    ASSERT_EQ(driven.elems.length, 1);
    EXPECT_EQ(driven.elems.data[0], &car);
    EXPECT_EQ(runner->Car(), &car);
    EXPECT_TRUE(OnMap(&car)) << "the minimap shows the car as the player";
    EXPECT_TRUE(OnDisplay(runner->hudAction.get())) << "the way out is on the display";
    EXPECT_FALSE(OnDisplay(car.hudAction.get())) << "the character that walked in is gone";

    // Another car's offer, taken from the seat of this one, changes nothing.
    cars[0]->hudAction->Action();
    // Three seconds give a wrong change of cars, or an error from code that misses the character,
    // time to show.
    game.AdvanceSeconds(3.0);
    EXPECT_EQ(runner->Car(), &car);
    EXPECT_EQ(driven.elems.length, 1);
    EXPECT_EQ(game.Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{})
        << "every reader takes the missing character for not ready";

    // Takes the walker out of the car's trigger first, so that this contact plays no part in
    // getting out.
    WalkTo(Engine::Vector3(500.0f));
    runner->hudAction->Action();
    game.RunFrames(3);
    CharacterCore* after = Character();
    ASSERT_NE(after, nullptr) << "leaving the car assembles the character";
    EXPECT_FALSE(before.IsAlive()) << "in the place of the one that got in";
    EXPECT_TRUE(after->hasView) << "and dresses it";
    EXPECT_EQ(CameraTargets(), std::vector<::Orvane::Camera::ICameraTarget*>{after});
    EXPECT_EQ(driven.elems.length, 0);
    EXPECT_FALSE(OnMap(&car));
    EXPECT_EQ(runner->Car(), nullptr);
    EXPECT_FALSE(OnDisplay(runner->hudAction.get()));

    // The display's drive slot keeps its last binding: pressing the way out again is harmless.
    runner->hudAction->Action();
    game.RunFrames(3);
    // Getting out before replaced the character with a new object, so an unchanged pointer shows
    // that nothing was assembled this time.
    EXPECT_EQ(Character(), after) << "no second assembly";
}

}  // namespace

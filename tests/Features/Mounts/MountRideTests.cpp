#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/IRespawn.h"
#include "Features/Views/WeaponView.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Input/InputSubsystem.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Mounts/Private/MountCore.h"
#include "Features/Mounts/Private/MountRunners.h"
#include "Features/Mounts/Private/MountView.h"
#include "Game/ICameraTarget.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Engine::Vector3;
using Features::Character::CharacterCore;
using Features::Mounts::MountCore;
using Features::Mounts::MountModel;

// One session of the city on a data folder kept across sessions.
struct Session {
    explicit Session(const Tests::TempDirectory& data) : game(data.Path().string()) {
        game.Boot();
        game.RunFrames(40);
        ctx = game.Host().Boot()->gameContext;
    }

    MountModel& Model() { return *ctx->Find<Features::Mounts::MountRepository>()->model; }
    MountCore* Bike() { return Features::Mounts::InitializeRunner(*ctx)->Bike(); }
    Features::Mounts::MountRideCommandRunner& Rider() { return *Features::Mounts::RideRunner(*ctx); }
    Features::GameData::PlayerDataModel& Player() { return *ctx->Find<Features::Inventory::PlayerModel>()->data; }
    CharacterCore* Character() {
        const auto& characters = ctx->GetBin<CharacterCore*>();
        return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
    }
    Vector3 Spawn() {
        return ctx->Find<Features::Location::TemporaryLocationProvider>()->Instance()->spawnPosition->position;
    }
    bool Followed(Orvane::Camera::ICameraTarget* target) {
        return Core::IndexOf(ctx->GetBin<Orvane::Camera::ICameraTarget*>(), target) >= 0;
    }
    // Presses the bike's ride and lets it take.
    MountCore& GetOn() {
        MountCore& bike = *Bike();
        bike.hudAction->Action();
        game.RunFrames(2);
        return bike;
    }
    void Stick(Engine::Vector2 direction) {
        Engine::Input::FindJoystick(Features::Input::MovementJoystickName)->SetInput(direction);
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
};

// Owns the bike with `position` (and a quarter turn) saved, as a player who left it there.
void SaveOwnedBike(const Tests::TempDirectory& data, const Vector3& position) {
    Session first(data);
    MountModel& model = first.Model();
    model.data->unlocked->Value(true);
    model.SetLastPosition(position);
    model.SetLastRotation({0.0f, 90.0f, 0.0f});
    ASSERT_TRUE(first.game.SaveAndWait());
}

// Never left anywhere, the bike stands at the city's spawn point; left somewhere, it stands there, turned
// as it was; not owned, it is nowhere.
TEST(MountRideTest, TheBikeStandsWhereItWasLeftOrAtTheSpawnPointWhenNeverLeft) {
    {
        Tests::TempDirectory data;
        Session session(data);
        EXPECT_EQ(session.Bike(), nullptr);
    }
    struct Case {
        Vector3 saved;
        bool atSpawn;
    };
    for (const Case& c : {Case{Vector3{0.0f}, true}, Case{{6.0f, 0.0f, -12.0f}, false}}) {
        Tests::TempDirectory data;
        SaveOwnedBike(data, c.saved);
        Session session(data);
        MountCore* bike = session.Bike();
        ASSERT_NE(bike, nullptr);
        const Vector3 expected = c.atSpawn ? session.Spawn() : c.saved;
        EXPECT_NEAR(bike->Position().x, expected.x, 0.05f) << c.atSpawn;
        EXPECT_NEAR(bike->Position().z, expected.z, 0.05f) << c.atSpawn;
        EXPECT_NEAR(bike->Transform().eulerAngles().y, 90.0f, 0.01f);
        EXPECT_TRUE(bike->Offered());
        EXPECT_FALSE(session.Player().mounted->Value());
        // One tier view shows, the tier's own.
        ASSERT_EQ(bike->mountViews.size(), 3u);
        EXPECT_EQ(bike->mountView, bike->mountViews[0]);
        EXPECT_TRUE(bike->mountViews[0]->gameObject().activeSelf());
        EXPECT_FALSE(bike->mountViews[1]->gameObject().activeSelf());
    }
}

// Riding seats the character on the bike, which the camera then follows and the stick drives with the
// eased speed, steering the front wheel and pulsing the exhaust; getting off puts the character on the
// walkable ground beside the bike, followed and armed again.
TEST(MountRideTest, RidingDrivesTheBikeAndGettingOffPutsTheRiderOnTheGroundBesideIt) {
    Tests::TempDirectory data;
    SaveOwnedBike(data, {0.0f, 0.0f, -10.0f});
    Session s(data);
    CharacterCore& c = *s.Character();
    MountCore& bike = s.GetOn();
    ASSERT_EQ(s.Rider().Ridden(), &bike);
    EXPECT_TRUE(s.Player().mounted->Value());
    EXPECT_TRUE(s.Model().IsMounted());
    EXPECT_EQ(c.Transform().parent(), bike.mountView->playerSeat);
    EXPECT_EQ(c.weaponView.Get(), nullptr);
    EXPECT_FALSE(c.agent.Get()->enabled());
    EXPECT_TRUE(s.Followed(&bike));
    EXPECT_FALSE(s.Followed(&c));
    EXPECT_FALSE(bike.Offered());
    EXPECT_TRUE(s.Rider().Offered());
    // A second press of the bike's own ride changes nothing.
    bike.OnHudAction(*s.ctx);
    s.game.RunFrames(1);
    EXPECT_EQ(c.Transform().parent(), bike.mountView->playerSeat);

    const Vector3 start = bike.Position();
    s.Stick({1.0f, 0.0f});
    s.game.RunFrames(60);
    const float top = s.Model().TopSpeed(*s.ctx);
    EXPECT_GT(top, 1.0f);
    EXPECT_NEAR(s.Model().currentSpeed, top * (1.0 - std::pow(0.95, 60)), 0.05f * top);
    EXPECT_GT(glm::distance(bike.Position(), start), 3.0f);
    Tests::ExpectNear(c.Position(), bike.mountView->playerSeat->position());
    const float pipes = bike.mountView->pipes->localScale().x;
    EXPECT_GE(pipes, 1.0f);
    EXPECT_LE(pipes, 1.03f);

    s.Stick({0.0f, 0.0f});
    s.game.RunFrames(5);
    // Stopped, the saved place is where the bike stands.
    Tests::ExpectNear(s.Model().LastPosition(), bike.Position());
    s.Rider().hudAction->Action();
    s.game.RunFrames(2);
    EXPECT_EQ(s.Rider().Ridden(), nullptr);
    EXPECT_FALSE(s.Player().mounted->Value());
    EXPECT_EQ(c.Transform().parent(), nullptr);
    ASSERT_TRUE(c.agent.Get()->enabled());
    EXPECT_TRUE(c.agent.Get()->isOnNavMesh());
    const float apart = glm::distance(c.Position(), bike.Position());
    EXPECT_GT(apart, 0.5f);
    EXPECT_LT(apart, 1.5f);
    EXPECT_TRUE(s.Followed(&c));
    EXPECT_FALSE(s.Followed(&bike));
    EXPECT_TRUE(bike.Offered());
    EXPECT_FALSE(s.Rider().Offered());
    // Getting off again while on foot changes nothing.
    Core::Execute(*s.ctx, Features::Mounts::DismountCommand{{}, &bike});
    s.game.RunFrames(1);
    EXPECT_TRUE(bike.Offered());
}

// A rider who dies gets off first: nobody is left riding, and the bike is offered again.
TEST(MountRideTest, ARiderWhoDiesGetsOffTheBike) {
    Tests::TempDirectory data;
    SaveOwnedBike(data, {0.0f, 0.0f, -10.0f});
    Session s(data);
    CharacterCore& c = *s.Character();
    MountCore& bike = s.GetOn();
    ASSERT_EQ(s.Rider().Ridden(), &bike);
    c.Health(0.0);
    s.game.RunFrames(3);
    EXPECT_EQ(s.Rider().Ridden(), nullptr);
    EXPECT_FALSE(s.Player().mounted->Value());
    EXPECT_FALSE(s.Model().IsMounted());
    EXPECT_NE(c.Transform().parent(), bike.mountView->playerSeat);
    EXPECT_TRUE(bike.Offered());
    EXPECT_FALSE(s.Rider().Offered());
}

// A ride saved mid-way is taken up again after a restart where the bike was, with the character on it:
// the bike is not pulled to where the character got on.
TEST(MountRideTest, ARideSavedAndLoadedIsTakenUpWhereTheBikeWas) {
    Tests::TempDirectory data;
    SaveOwnedBike(data, {0.0f, 0.0f, -10.0f});
    Vector3 ridden{0.0f};
    {
        Session s(data);
        s.GetOn();
        s.Stick({1.0f, 0.0f});
        s.game.RunFrames(90);
        s.Stick({0.0f, 0.0f});
        s.game.RunFrames(3);
        ridden = s.Bike()->Position();
        ASSERT_GT(glm::distance(ridden, Vector3{0.0f, 0.0f, -10.0f}), 5.0f);
        ASSERT_TRUE(s.game.SaveAndWait());
    }
    Session s(data);
    MountCore* bike = s.Bike();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(s.Rider().Ridden(), bike);
    EXPECT_NEAR(bike->Position().x, ridden.x, 0.05f);
    EXPECT_NEAR(bike->Position().z, ridden.z, 0.05f);
    ASSERT_NE(s.Character(), nullptr);
    EXPECT_EQ(s.Character()->Transform().parent(), bike->mountView->playerSeat);
    EXPECT_TRUE(s.Followed(bike));
}

}  // namespace

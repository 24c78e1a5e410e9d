/*
 * Drives the assembly of the character by hand, without booting the game. A test writes the saved
 * record, Assemble issues the command and runs one update of the subsystem, and the result is read
 * back from the record and from the context's bins. The record and player are shared by the whole
 * fixture, so a table of cases must set the values it depends on before each assembly. Dressing
 * the character is a separate subsystem, which needs an assembled character first and is run
 * directly.
 */
#include "Features/Character/Private/AssemblyCharacterSubsystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Pools/CompositePool.h"
#include "Core/Stats/StatType.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Features/Camera/CameraCore.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/CharacterWeapon.h"
#include "Features/Character/IRespawn.h"
#include "Features/Character/UnitFigure.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameData/SkinDataModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponModels.h"
#include "Features/Views/WeaponView.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Features::Character::AssemblyCharacterCommand;
using Features::Character::CharacterCore;
namespace Items = Features::Items;

class AssemblyCharacterTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        // The player gets its record and health stat and goes into the context before OnAwake
        // receives that context, so whatever is looked up there is complete.
        player.data = &record;
        int32_t slot = 0;
        Core::Add(player.stats, static_cast<int32_t>(Core::StatType::Health), &health, slot);
        ctx.Set<Features::Inventory::PlayerModel>(&player);
        assembly.OnAwake(ctx);
    }
    void TearDown() override {
        // The subsystem is let go while the scene still stands; the base takes the scene down
        // afterwards.
        assembly.Dispose();
        Tests::SceneTest::TearDown();
    }
    // Issuing the command is not enough: it waits in a queue until an update serves it. With both
    // steps here, one call is one finished assembly.
    void Assemble(bool inDungeon = false) {
        Core::Execute(ctx, AssemblyCharacterCommand{{}, inDungeon});
        assembly.OnUpdate(vars);
    }
    Core::Bin<CharacterCore*>& Characters() { return ctx.GetBin<CharacterCore*>(); }
    Core::Bin<Orvane::Camera::ICameraTarget*>& CameraTargets() {
        return ctx.GetBin<Orvane::Camera::ICameraTarget*>();
    }

    // Members are destroyed from the bottom up, so the subsystem goes before the player, the
    // record and the context it works with.
    Core::GameContext ctx;
    Features::GameData::PlayerDataModel record;
    Features::Inventory::PlayerModel player;
    // Full health for the cases: a repaired value comes back as 100, a death in the city as a
    // tenth of it, 10.
    Core::Stat health{"Health", 100.0};
    Features::Character::AssemblyCharacterSubsystem assembly;
    Core::UpdateVars vars;
};

// A saved health that is not a number, or used up, is made whole; a death in the city costs nine tenths,
// a death inside a run nothing. The death flag is cleared, the in-run flag only for a city assembly.
TEST_F(AssemblyCharacterTest, RestoresTheSavedHealthAndClearsTheDeathFlags) {
    // The fields from saved to commandInDungeon are the input, three from the record and one from
    // the command. The last two are what the record must hold afterwards.
    struct Case {
        const char* name;
        double saved;
        bool dead;
        bool savedInDungeon;
        bool commandInDungeon;
        double health;
        bool inDungeon;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero health has two outcomes: with the death flag it becomes 10, without it 100. A health of
    // 42 stays 42 even with the flag set, since it is still above zero, yet the flag is cleared.
    const Case cases[] = {
        {"never saved", nan, false, false, false, 100.0, false},
        {"infinite", std::numeric_limits<double>::infinity(), false, false, false, 100.0, false},
        {"died in the city", 0.0, true, false, false, 10.0, false},
        {"died in a run, back into it", -5.0, true, true, true, 100.0, true},
        {"used up without dying", 0.0, false, false, false, 100.0, false},
        {"alive, out of a run", 42.0, true, true, false, 42.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assembly writes its result back into the record, so every input is set afresh or the
        // previous case would leak into this one.
        record.health->Value(c.saved);
        record.dead->Value(c.dead);
        record.inDungeon->Value(c.savedInDungeon);
        Assemble(c.commandInDungeon);
        EXPECT_DOUBLE_EQ(record.health->Value(), c.health);
        EXPECT_FALSE(record.dead->Value());
        EXPECT_EQ(record.inDungeon->Value(), c.inDungeon);
    }
}

TEST_F(AssemblyCharacterTest, StandsAtTheSavedPositionPublishedOnceAndLeavesTheBinsWhenItGoes) {
    Assemble();
    ASSERT_EQ(Characters().elems.length, 1);
    // With nothing saved and no spawn point in the bins, the character stands at the origin.
    Tests::ExpectNear(Characters().elems.data[0]->Position(), Engine::Vector3{0.0f});

    record.lastPosition->SetValue({3.0f, 0.0f, -4.0f});
    Assemble();
    ASSERT_EQ(Characters().elems.length, 1) << "a new assembly takes the old character's place";
    CharacterCore* character = Characters().elems.data[0];
    Tests::ExpectNear(character->Position(), Engine::Vector3{3.0f, 0.0f, -4.0f});
    ASSERT_EQ(CameraTargets().elems.length, 1);
    EXPECT_EQ(CameraTargets().elems.data[0], character);
    EXPECT_EQ(assembly.Current(), character);
    EXPECT_EQ(character->stats, &player.stats) << "shared, so upgrades reach the character";

    // The character is destroyed from outside, not through the subsystem, and a frame runs before
    // the bins are checked. They hold plain pointers, so an entry left behind would dangle.
    Engine::Destroy(&character->gameObject());
    Frame();
    EXPECT_EQ(Characters().elems.length, 0);
    EXPECT_EQ(CameraTargets().elems.length, 0) << "the camera never follows a character that is gone";
}

// Where the character stands: the saved position; after a death the open spawn point nearest to it on
// the ground; on a record that never saved a position, or saved one that is not finite, the location's
// initial spawn point.
TEST_F(AssemblyCharacterTest, StandsAtTheSavedPositionOrTheSpawnPointTheRecordCallsFor) {
    struct Spawn final : Features::Character::IRespawn {
        Engine::Vector3 at;
        bool locked;
        // A class with virtual functions is no aggregate, so the braces used below need this
        // constructor.
        Spawn(Engine::Vector3 a, bool l) : at(a), locked(l) {}
        Engine::Vector3 Position() const override { return at; }
        bool IsLocked() const override { return locked; }
    };
    // From (8, 0, 8) the second point is about 1.4 away and the first about 43. From (1, 0, 1) the
    // locked point is at distance zero but is passed over, and the second, about 11 away, is
    // taken.
    Spawn locked{{1.0f, 0.0f, 1.0f}, true}, first{{50.0f, 0.0f, 0.0f}, false},
        second{{9.0f, 0.0f, 9.0f}, false};
    // The location's initial spawn point comes last in the bin, behind open points.
    auto* initial = Engine::GameObject::Create("Spawn")->AddComponent<Features::Character::InitialRespawn>();
    initial->position = {20.0f, 0.0f, 20.0f};
    // The braced list needs one element type, hence the casts to the common base.
    for (Features::Character::IRespawn* spawn : {static_cast<Features::Character::IRespawn*>(&locked),
                                                 static_cast<Features::Character::IRespawn*>(&first),
                                                 static_cast<Features::Character::IRespawn*>(&second),
                                                 static_cast<Features::Character::IRespawn*>(initial)})
        Core::Add(ctx.GetBin<Features::Character::IRespawn*>(), spawn);
    // A saved position of exactly zero counts as never saved, and one infinite or NaN coordinate
    // is enough to reject the whole position.
    const struct {
        const char* name;
        Engine::Vector3 saved;
        bool dead;
        Engine::Vector3 expected;
    } cases[] = {
        {"a first game", {0.0f, 0.0f, 0.0f}, false, initial->position},
        {"saved off every map",
         {3.0f, std::numeric_limits<float>::infinity(), 1.0f},
         false,
         initial->position},
        {"saved as no number",
         {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f},
         false,
         initial->position},
        {"saved, alive", {3.0f, 0.0f, -4.0f}, false, {3.0f, 0.0f, -4.0f}},
        {"died near the second", {8.0f, 0.0f, 8.0f}, true, second.at},
        {"died near the locked one", {1.0f, 0.0f, 1.0f}, true, second.at},
        {"died high above the second: height does not count", {8.0f, 40.0f, 8.0f}, true, second.at},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record.lastPosition->SetValue(c.saved);
        // Set again for each case, because the assembly before it cleared the flag.
        record.dead->Value(c.dead);
        Assemble();
        // The cases assemble over one another without clean-up, so this also checks that each new
        // character replaced the last.
        ASSERT_EQ(Characters().elems.length, 1);
        Tests::ExpectNear(Characters().elems.data[0]->Position(), c.expected);
    }

    // The gym: nothing while it is locked; once open, the character always comes back at it.
    struct Gym final : Features::Character::IGymRespawn {
        bool locked = true;
        Engine::Vector3 Position() const override { return {-70.0f, 0.0f, 30.0f}; }
        bool IsLocked() const override { return locked; }
    } gym;
    // The gym has a bin of its own, apart from the ordinary spawn points.
    Core::Add(ctx.GetBin<Features::Character::IGymRespawn*>(), &gym);
    record.lastPosition->SetValue({8.0f, 0.0f, 8.0f});
    record.dead->Value(true);
    Assemble();
    Tests::ExpectNear(Characters().elems.data[0]->Position(), second.at);
    // The gym is about 81 from the saved position and the second point about 1.4, so once it is
    // open, distance no longer decides.
    gym.locked = false;
    // The assembly just before cleared the death, so it has to be set again for this one.
    record.dead->Value(true);
    Assemble();
    Tests::ExpectNear(Characters().elems.data[0]->Position(), gym.Position());
    // The gym is a local object and the bin holds its address, so it is taken out before it goes
    // out of scope.
    Core::Remove(ctx.GetBin<Features::Character::IGymRespawn*>(), &gym);
}

// Both runners serve the one queue: the first in the frame order takes every command.
TEST_F(AssemblyCharacterTest, TheRunnerFirstInTheFrameOrderServesTheSharedQueue) {
    Features::Character::ReviveCharacterSubsystem revive;
    revive.OnAwake(ctx);
    // Assemble runs the fixture's subsystem first and empties the queue. The second runner's
    // update then finds no command and has no character to call its own.
    Assemble();
    revive.OnUpdate(vars);
    EXPECT_EQ(Characters().elems.length, 1);
    EXPECT_EQ(revive.Current(), nullptr);
    revive.Dispose();
}

// The character's body is a pooled figure of the worn skin in its colours; a new skin returns the old
// body to its pool and the weapon moves over to the new one. Without a character nothing is dressed and
// nothing throws.
TEST_F(AssemblyCharacterTest, TheBodyIsAPooledFigureOfTheWornSkinThatTakesTheWeaponAlong) {
    Engine::Templates::Register("Test/Body", Features::Character::BuildBodyView);
    Engine::Templates::Register("Test/Pistol", [](Engine::GameObject& root) {
        Features::Views::BuildWeaponView(root, Items::WeaponType::Pistol);
    });
    // Both skins use the same template, so the pool key and the shirt colour are what tell their
    // bodies apart.
    Features::Inventory::SkinStaticData swat{"SWAT", "Test/Body"}, pavel{"Pavel", "Test/Body"};
    pavel.shirt = {0.9f, 0.5f, 0.1f, 1.0f};
    swat.shirt = {0.1f, 0.1f, 0.1f, 1.0f};
    Features::GameData::SkinDataModel swatRecord, pavelRecord;
    player.skinModels = {{&swatRecord, &swat}, {&pavelRecord, &pavel}};
    // Which skin is worn is read from the equipped flags of the records, not from the order of the
    // list.
    pavelRecord.equipped->Value(true);
    auto& bodies = *ctx.Get<Core::CompositePool<Features::Views::UnitView>>();
    // One pool per skin key, registered before anything is dressed. The key a body carries later
    // tells which pool it came from.
    for (const char* key : {"SWAT", "Pavel"})
        bodies
            .RegisterPool(ctx, key, Core::ComponentReference<Features::Views::UnitView>("Test/Body"), false,
                          0)
            .GetResult();
    ctx.Get<Core::CompositePool<Features::Views::WeaponView>>()
        ->RegisterPool(ctx, "New_Pistol",
                       Core::ComponentReference<Features::Views::WeaponView>("Test/Pistol"), false, 0)
        .GetResult();

    Features::Character::UpdateCharacterViewSubsystem views;
    views.OnAwake(ctx);
    EXPECT_NO_THROW(views.Run({}, ctx)) << "no character to dress: not ready, no error";
    Assemble();
    CharacterCore& character = *Characters().elems.data[0];
    views.Run({}, ctx);
    Features::Views::UnitView* first = character.unitView.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key, "Pavel");
    EXPECT_EQ(first->transform().parent(), character.viewRoot);
    // The character's hand control must be the one of the body it wears, so it has to change along
    // with the body.
    EXPECT_EQ(character.weaponIK.Get(), first->weaponIK.Get());
    std::vector<Engine::ShapeRenderer*> shapes;
    first->gameObject().GetComponentsInChildren(shapes);
    EXPECT_GE(shapes.size(), 6u) << "head, torso, arms and legs";
    // Finds the shirt colour on the part named Torso. A body without one gives a colour that
    // matches neither shirt, so the comparison fails.
    const auto torso = [&](Features::Views::UnitView& body) {
        std::vector<Engine::ShapeRenderer*> parts;
        body.gameObject().GetComponentsInChildren(parts);
        for (Engine::ShapeRenderer* part : parts)
            if (part->gameObject().name() == "Torso")
                return part->color;
        return Engine::Color(0.0f);
    };
    EXPECT_EQ(torso(*first), pavel.shirt);

    Items::ItemStaticData pistol;
    pistol.key = "New_Pistol";
    pistol.weaponType = Items::WeaponType::Pistol;
    pistol.useIK = true;
    // Made while the first body is worn, so the change of skin below has a weapon to carry over.
    Features::Views::WeaponView* weapon =
        Features::Character::CreateWeapon("New_Pistol", pistol, character, ctx, false);
    ASSERT_NE(weapon, nullptr);

    // Changing the flags does not change the body; that happens in the next run.
    pavelRecord.equipped->Value(false);
    swatRecord.equipped->Value(true);
    views.Run({}, ctx);
    Features::Views::UnitView* second = character.unitView.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->key, "SWAT");
    // The pointer can still be used, because the old body was returned and not destroyed.
    EXPECT_TRUE(first->IsPooledIdle()) << "the old body waits in its pool";
    EXPECT_EQ(torso(*second), swat.shirt);
    EXPECT_EQ(weapon->transform().parent(), second->weaponAttachment) << "the weapon moves to the new hands";
    // Hanging the weapon on the new body is only half of the move: the right hand must also reach
    // for this weapon's handle.
    EXPECT_EQ(second->weaponIK->Target(Engine::Hand::Right), weapon->rightHandle);
    EXPECT_TRUE(character.hasView);
    views.Dispose();
}

}  // namespace

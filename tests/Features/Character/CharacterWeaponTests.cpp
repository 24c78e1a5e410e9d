/*
 * Follows a weapon from an item's static numbers into a unit's hands and back to its pool. The
 * item is turned into a setup, which arms the unit, while a view from the matching pool is
 * parented to the body and its handles become the targets of the hand IK. Before the next weapon
 * or bare hands, the tests return the current view to its pool. The fixture's context owns the
 * pools, and the unit and body carry the state that is checked after each call.
 */
#include "Features/Character/CharacterWeapon.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/UnitFigure.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponModels.h"
#include "Features/Views/WeaponView.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
using Features::Character::WeaponStaticSetup;
namespace Items = Features::Items;
namespace Views = Features::Views;

// Every field that keeps its name is copied as it is; the renamed ones come from their item fields, the
// damage multiplier from the damage zone, the tag from the weapon type.
TEST(WeaponSetupTest, CopiesTheItemsNumbersWithTheRenamedFieldsAndTheDamageZone) {
    Items::ItemStaticData item;
    item.weaponType = Items::WeaponType::Shotgun;
    item.bulletKey = "Bullet_Default";
    item.shotSoundKey = "Shot_Shotgun";
    item.sequentialShotsDelay = 0.35f;
    item.detonationDelay = 1.5f;
    item.sprey = true;
    item.impactPushForce = 7.0f;
    item.maxProjectilesCountToDamageSingleTargetInASingleShot = 3;
    item.shotsLimitToTriggerEffect = 9;
    item.stunPushForce = 4.0f;
    item.melee = true;
    item.shootingType = Items::SpawnMode::Sequential;
    item.damageZoneStaticData = {"Acid", 0.25f};
    const WeaponStaticSetup setup = Features::Character::FillWeaponSetup(item);
    EXPECT_EQ(setup.type, Items::WeaponType::Shotgun);
    EXPECT_EQ(setup.bulletKey, "Bullet_Default");
    EXPECT_EQ(setup.soundShotKey, "Shot_Shotgun");
    EXPECT_FLOAT_EQ(setup.sequentialShotDelay, 0.35f);
    EXPECT_FLOAT_EQ(setup.delayedDetonation, 1.5f);
    EXPECT_TRUE(setup.spray);
    EXPECT_FLOAT_EQ(setup.penetrationWeaponPushForce, 7.0f);
    EXPECT_EQ(setup.maxBulletsCountDamagePerShot, 3);
    EXPECT_EQ(setup.shotsCountToTriggerEffect, 9);
    EXPECT_FLOAT_EQ(setup.stunPushForce, 4.0f);
    EXPECT_TRUE(setup.melee);
    // The item and the setup use different enums here: Sequential on the item is expected as
    // AutoTarget in the setup.
    EXPECT_EQ(setup.shootingType, Features::Character::ShootingType::AutoTarget);
    // The zone's 0.25 is taken off the whole: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(setup.finalDamageMult, 0.75f);
    EXPECT_EQ(setup.damageZoneStaticData.key, "Acid");
    EXPECT_NE(setup.tag, nullptr);
    // Tags are compared by identity, so a second fill from the same item has to return the same
    // tag and not a new one per call.
    EXPECT_EQ(setup.tag, Features::Character::FillWeaponSetup(item).tag) << "one tag per weapon type";

    item.damageZoneStaticData = {};
    item.weaponType = Items::WeaponType::None;
    const WeaponStaticSetup plain = Features::Character::FillWeaponSetup(item);
    EXPECT_FLOAT_EQ(plain.finalDamageMult, 1.0f) << "no damage zone, nothing taken off";
    EXPECT_NE(plain.tag, setup.tag) << "another weapon type, another tag";
}

// A unit with a built body and two weapon pools, one for a firearm and one for a melee weapon, so
// that the tests can switch between both ways of holding.
class CharacterWeaponTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        // Templates are registered first, because the pools below and the body's Instantiate refer
        // to them by name.
        Engine::Templates::Register("Test/Body", Features::Character::BuildBodyView);
        Engine::Templates::Register("Test/Rifle", [](Engine::GameObject& root) {
            Views::BuildWeaponView(root, Items::WeaponType::SniperRifle);
        });
        Engine::Templates::Register("Test/Bat", [](Engine::GameObject& root) {
            Views::BuildWeaponView(root, Items::WeaponType::Bat);
        });
        auto& weapons = *ctx.Get<Core::CompositePool<Views::WeaponView>>();
        // Each pool's name is the key that the tests later pass to CreateWeapon; a key without a
        // pool yields no view.
        weapons
            .RegisterPool(ctx, "Rifle", Core::ComponentReference<Views::WeaponView>("Test/Rifle"), false, 0)
            .GetResult();
        weapons.RegisterPool(ctx, "Bat", Core::ComponentReference<Views::WeaponView>("Test/Bat"), false, 0)
            .GetResult();
        Engine::GameObject* root = Engine::GameObject::Create("Character");
        unit = root->AddComponent<Features::Character::CharacterCore>();
        body = Engine::Templates::Instantiate("Test/Body")->GetComponent<Views::UnitView>();
        body->transform().SetParent(&root->transform(), false);
        // The weapon calls receive the unit and not the body, so the unit has to be given the
        // body's view, animator and IK before the first weapon is created.
        unit->unitView = body;
        unit->animator = body->animator;
        unit->weaponIK = body->weaponIK;
        rifle.key = "Rifle";
        rifle.weaponType = Items::WeaponType::SniperRifle;
        // Only the rifle asks for IK. The bat leaves the flag unset, which is what has to switch
        // the IK off when it follows the rifle.
        rifle.useIK = true;
        rifle.weaponAnimation = Items::WeaponAnimationType::Rifle;
        rifle.knockOutOnKill = true;
        bat.key = "Bat";
        bat.weaponType = Items::WeaponType::Bat;
        bat.melee = true;
    }
    void TearDown() override {
        // The pooled views are scene objects, so the pools are disposed before the base class
        // takes the scene down.
        ctx.Get<Core::CompositePool<Views::WeaponView>>()->Dispose();
        SceneTest::TearDown();
    }

    Core::GameContext ctx;
    Features::Character::CharacterCore* unit = nullptr;
    Views::UnitView* body = nullptr;
    Items::ItemStaticData rifle, bat;
};

// A firearm sits at the weapon attachment held by both hands; a melee weapon in the right hand without
// IK; bare hands drop the IK and take the unarmed setup. The hands always hold the weapon in hand now,
// and the weapon that went back to its pool comes out again at rest.
TEST_F(CharacterWeaponTest, TheHandsHoldTheWeaponInHandAcrossChangesAndLetGoForBareHands) {
    Views::WeaponView* gun = Features::Character::CreateWeapon("Rifle", rifle, *unit, ctx, true);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->transform().parent(), body->weaponAttachment);
    EXPECT_EQ(unit->weaponView.Get(), gun);
    EXPECT_EQ(body->weaponIK->Target(Engine::Hand::Left), gun->leftHandle);
    EXPECT_EQ(body->weaponIK->Target(Engine::Hand::Right), gun->rightHandle);
    EXPECT_TRUE(body->weaponIK->useIK);
    EXPECT_TRUE(gun->abilityUnlocked);
    EXPECT_TRUE(gun->animator->enabled());
    EXPECT_EQ(unit->Weapon.type, Items::WeaponType::SniperRifle);
    EXPECT_TRUE(unit->knockOutOnKill);
    // The animator learns of the change in two ways: an integer that selects the animation type
    // and a trigger that starts the change.
    EXPECT_EQ(body->animator->GetInteger(Engine::Animator::StringToId("weaponType")),
              static_cast<int32_t>(Items::WeaponAnimationType::Rifle));
    EXPECT_TRUE(body->animator->IsTriggerSet(Engine::Animator::StringToId("changeWeapon")));
    // Moves the handle out of place on purpose, so that the reuse at the end can show that the
    // pool's view was reset.
    gun->leftArmHandle->SetLocalPosition({3.0f, 3.0f, 3.0f});

    Features::Character::DestroyWeaponIfNeeded(ctx, *unit);
    // The pool keeps the returned view alive, which is why the old pointer can still be read here
    // and compared with a later one.
    EXPECT_TRUE(gun->IsPooledIdle());
    Views::WeaponView* club = Features::Character::CreateWeapon("Bat", bat, *unit, ctx, false);
    EXPECT_EQ(club->transform().parent(), body->rightHand);
    EXPECT_FALSE(body->weaponIK->useIK);

    Features::Character::DestroyWeaponIfNeeded(ctx, *unit);
    // Returning the view does not by itself give the unit the bare-handed setup; this call does,
    // and it also sets the animator's weapon type to 0.
    Features::Character::SetUnarmedState(*unit);
    EXPECT_FALSE(body->weaponIK->useIK);
    EXPECT_EQ(unit->weaponView.Get(), nullptr);
    EXPECT_EQ(unit->Weapon.muzzleKey, WeaponStaticSetup::Unarmed().muzzleKey);
    EXPECT_EQ(unit->Weapon.type, Items::WeaponType::None);
    EXPECT_EQ(body->animator->GetInteger(Engine::Animator::StringToId("weaponType")), 0);

    Views::WeaponView* again = Features::Character::CreateWeapon("Rifle", rifle, *unit, ctx, false);
    EXPECT_EQ(again, gun) << "the pooled view is used again";
    // The 3.0 set on the handle earlier has to be gone: z equals the initial position the view
    // remembers, and x is 0.
    EXPECT_FLOAT_EQ(again->leftArmHandle->localPosition().z, again->leftArmHandleInitialPosition.z);
    EXPECT_FLOAT_EQ(again->leftArmHandle->localPosition().x, 0.0f) << "back where the template put it";
    EXPECT_EQ(body->weaponIK->Target(Engine::Hand::Left), again->leftHandle);
    // This test steps no frames, so the IK pass is run by hand before the animator's weight for
    // the left hand is read.
    body->animator->RunIKPass();
    EXPECT_FLOAT_EQ(body->animator->GetIKPositionWeight(Engine::AvatarIKGoal::LeftHand), 1.0f);
}

// A weapon whose model has no pool still arms the unit; it is only not seen.
TEST_F(CharacterWeaponTest, AWeaponWithoutAModelStillArmsTheUnit) {
    // The copy still carries the key "Rifle", for which a pool exists. The null result shows that
    // the view is looked up by the key argument and not by the item's own key.
    Items::ItemStaticData unknown = rifle;
    EXPECT_EQ(Features::Character::CreateWeapon("Missing", unknown, *unit, ctx, false), nullptr);
    EXPECT_EQ(unit->Weapon.type, Items::WeaponType::SniperRifle);
}

}  // namespace

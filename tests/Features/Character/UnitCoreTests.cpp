/*
 * Checks how a unit turns stored stats into combat values, how reloads and double attacks run over
 * time, and what a hit or a return to the pool does to it. Most tests use an enemy as the concrete
 * unit and lend it a stat map by pointer, so values set in the fixture are seen by the next
 * getter. Time-based tests write the engine's global clock, which is reset after each test. The
 * last part covers enemies that share one spawn and keep their aggression there.
 */
#include "Features/Character/UnitCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Core::StatType;
using Features::Character::UnitCore;
using Features::Enemies::EnemyCore;

// A unit with a stat map of its own, and a way to set any stat in it.
class UnitCoreTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        unit = Engine::GameObject::Create("Unit")->AddComponent<EnemyCore>();
        unit->stats = &stats;
    }
    void TearDown() override {
        // The clock is global state, so a time or frame length set by one test would otherwise
        // carry over into the next.
        Engine::Time::Mutable() = Engine::TimeState{};
        SceneTest::TearDown();
    }
    // Overwrites the stat if the map already has one, otherwise creates it. The map holds bare
    // pointers and the vector owns the stats through unique_ptr, so their addresses stay the same
    // when the vector grows.
    void Set(StatType type, double value) {
        Core::Stat* stat = nullptr;
        if (Core::TryGetValue(stats, static_cast<int32_t>(type), stat)) {
            stat->baseValue = value;
            stat->SetDirty();
            return;
        }
        owned.push_back(std::make_unique<Core::Stat>("", value));
        int32_t slot = 0;
        Core::Add(stats, static_cast<int32_t>(type), owned.back().get(), slot);
    }
    void Frames(int32_t count, float deltaTime) {
        Engine::Time::Mutable().deltaTime = deltaTime;
        for (int32_t i = 0; i < count; ++i)
            Frame();
    }

    std::vector<std::unique_ptr<Core::Stat>> owned;
    Core::IntHashMap<Core::Stat*> stats{8};
    EnemyCore* unit = nullptr;
};

// Resistance, evasion and kill chance are stored as 1 plus the fraction, so 1.3 reads as 0.3.
// Resistance is then held between 0 and 0.75: a stored 2.0 would give 1.0 and is cut, 0.9 would
// give -0.1 and is raised to 0. Evasion has no lower bound, so a missing stat reads as 0 - 1 = -1.
TEST_F(UnitCoreTest, StatGettersConvertWhatIsStored) {
    struct Case {
        const char* name;
        std::vector<std::pair<StatType, double>> stored;
        std::function<double(const UnitCore&)> read;
        double expected;
    };
    // The projectile sum is cut and not rounded: 2.0 + 1.9 = 3.9 gives 3. The additional range is
    // a percentage: 10 × (1 + 50 / 100) = 15.
    const std::vector<Case> cases = {
        {"resistance above the cap",
         {{StatType::ResistancePercent, 2.0}},
         &UnitCore::ResistancePercent,
         0.75},
        {"resistance below 1 resists nothing",
         {{StatType::ResistancePercent, 0.9}},
         &UnitCore::ResistancePercent,
         0.0},
        {"resistance as stored", {{StatType::ResistancePercent, 1.3}}, &UnitCore::ResistancePercent, 0.3},
        {"no resistance stat", {}, &UnitCore::ResistancePercent, 0.0},
        {"projectiles drop the fraction of the sum",
         {{StatType::ProjectilesPerShot, 2.0}, {StatType::AdditionalProjectilesPerShot, 1.9}},
         [](const UnitCore& u) { return u.ProjectilesPerShot(); },
         3.0},
        {"projectiles without the bonus",
         {{StatType::ProjectilesPerShot, 2.7}},
         [](const UnitCore& u) { return u.ProjectilesPerShot(); },
         2.0},
        {"evasion is the fraction", {{StatType::EvasionChance, 1.15}}, &UnitCore::EvasionChance, 0.15},
        {"no evasion stat never evades", {}, &UnitCore::EvasionChance, -1.0},
        {"spread adds its bonus",
         {{StatType::Spread, 5.0}, {StatType::AdditionalSpread, 2.5}},
         &UnitCore::Spread,
         7.5},
        {"range widened by percent",
         {{StatType::AttackRange, 10.0}, {StatType::AdditionalAttackRange, 50.0}},
         &UnitCore::AttackRange,
         15.0},
        {"range without buffs",
         {{StatType::AttackRange, 10.0}, {StatType::AdditionalAttackRange, 50.0}},
         &UnitCore::AttackRangeWithoutBuffs,
         10.0},
        {"kill effect chance is the fraction",
         {{StatType::InstantAttackAfterKillChance, 1.25}},
         [](const UnitCore& u) { return u.OnKill().chance; },
         0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Freeing the stats leaves the map with stale pointers, so the map is replaced before
        // anything reads it. The unit points at the map object itself and sees the new content
        // without being set again.
        owned.clear();
        stats = Core::IntHashMap<Core::Stat*>{8};
        for (const auto& [type, value] : c.stored)
            Set(type, value);
        EXPECT_NEAR(c.read(*unit), c.expected, 1e-6);
    }
}

// A spinning weapon starts at its starting cooldown and closes in on the rate as it spins up.
TEST_F(UnitCoreTest, SpinBlendsTheAttackRateFromTheStartingCooldown) {
    Set(StatType::AttackRate, 0.4);
    Set(StatType::AdditionalAttackSpeed, 2.0);
    unit->Weapon.startingCd = 1.0f;
    struct Case {
        bool hasSpin;
        float spin;
        double rate;
    };
    // The full rate is 0.4 / 2.0 = 0.2. Spin is held between 0 and 1 and blends from the starting
    // 1.0 towards it, so 0.5 gives 1.0 + (0.2 - 1.0) × 0.5 = 0.6. Without the spin flag the spin
    // value is ignored.
    for (const Case& c : {Case{true, 0.5f, 0.6}, Case{true, 1.5f, 0.2}, Case{true, -1.0f, 1.0},
                          Case{true, 0.0f, 1.0}, Case{false, 0.5f, 0.2}}) {
        SCOPED_TRACE(c.spin);
        unit->Weapon.shootingRateHasSpin = c.hasSpin;
        unit->spin = c.spin;
        EXPECT_NEAR(unit->AttackRate(), c.rate, 1e-6);
    }
}

TEST_F(UnitCoreTest, ReadsThatNeedTheirStatRefuseAMapWithoutIt) {
    EXPECT_THROW(unit->AttackRange(), std::out_of_range);
    EXPECT_THROW(unit->AttackRate(), std::out_of_range);
    EXPECT_THROW(unit->StartReload(), std::out_of_range);
    // The failed start must leave no trace: the stat is read before the flag is raised, so the
    // unit is not stuck in a reload.
    EXPECT_FALSE(unit->isReload);
    unit->stats = nullptr;
    // Defense falls back to 0 even without a map, unlike the range, which has no sensible default
    // and throws.
    EXPECT_EQ(unit->Defense(), 0.0);
    EXPECT_THROW(unit->AttackRangeWithoutBuffs(), std::out_of_range);
}

TEST_F(UnitCoreTest, OnlyALaserGunGetsPenetrationFromTheStat) {
    Set(StatType::PenetrationScale, 0.5);
    unit->Weapon.type = Features::Items::WeaponType::LaserGun;
    EXPECT_TRUE(unit->HasPenetration());
    // The penetration stat is still in the map, yet a pistol ignores it; for other weapons the
    // setup's own flag decides.
    unit->Weapon.type = Features::Items::WeaponType::Pistol;
    EXPECT_FALSE(unit->HasPenetration());
    unit->Weapon.hasImpactPenetration = true;
    EXPECT_TRUE(unit->HasPenetration());
}

// The magazine fills at the end, but the unit reloads until the off hand holds the weapon again.
TEST_F(UnitCoreTest, AReloadLastsUntilTheOffHandHasGrippedTheWeaponAgain) {
    // Despite its name this stat is used as a duration: 1.5 becomes the reload timer as it is.
    Set(StatType::RechargeSpeed, 1.5);
    Set(StatType::Ammunition, 12.7);
    Engine::GameObject* body = Engine::GameObject::Create("Body", &unit->transform());
    auto* animator = body->AddComponent<Engine::Animator>();
    animator->AddParameter("Rel", Engine::AnimatorParameterType::Trigger);
    auto* ik = body->AddComponent<Engine::HandIK>();
    Engine::Transform* grip = &Engine::GameObject::Create("Grip")->transform();
    ik->SetHandles(grip, grip);
    unit->animator = animator;
    unit->weaponIK = ik;
    // The components were added in the middle of the test, so their pending starts are run before
    // the reload uses them.
    Engine::SceneLoop::RunPendingStarts();

    unit->StartReload();
    EXPECT_TRUE(unit->isReload);
    EXPECT_TRUE(animator->IsTriggerSet(Engine::Animator::StringToId("Rel")));
    EXPECT_FLOAT_EQ(unit->timer, 1.5f);
    // The left hand lets go for the reload while the right one keeps holding the weapon.
    EXPECT_FLOAT_EQ(ik->Weight(Engine::Hand::Left), 0.0f);
    EXPECT_FLOAT_EQ(ik->Weight(Engine::Hand::Right), 1.0f);

    unit->EndReload();
    // The magazine is filled at once, with 12.7 cut to 12, while the regrip has only begun and is
    // still under way 0.3 s later.
    EXPECT_EQ(unit->bullets, 12);
    Frames(3, 0.1f);
    EXPECT_TRUE(unit->isReload);
    // The player's frame asks again every frame while the reload's time stays run out: the grip goes on.
    for (int i = 0; i < 4; ++i) {
        if (unit->isReload)
            unit->EndReload();
        // Together with the three frames before, this makes 0.7 s since the first EndReload. If
        // each repeated call restarted the regrip, it would not finish in that time.
        Frames(1, 0.1f);
    }
    EXPECT_FALSE(unit->isReload);
    EXPECT_FLOAT_EQ(ik->Weight(Engine::Hand::Left), 1.0f);

    // A new reload during the regrip is not ended by the old one's regrip.
    unit->StartReload();
    unit->EndReload();
    Frames(1, 0.1f);
    unit->StartReload();
    // Ten frames are 1.0 s, longer than the 0.7 s in which the first regrip finished, so a regrip
    // left over from the old reload would have cleared the flag by now.
    Frames(10, 0.1f);
    EXPECT_TRUE(unit->isReload);

    // Without hands to regrip, a reload ends with the magazine.
    unit->weaponIK.Reset();
    unit->EndReload();
    EXPECT_FALSE(unit->isReload);
}

TEST_F(UnitCoreTest, ADoubleAttackComesOncePerCycleAndBringsTheNextAttackForward) {
    Set(StatType::AttackRate, 1.0);
    // The attack speed divides the rate, so 1.0 leaves a cycle of exactly 1.
    Set(StatType::AdditionalAttackSpeed, 1.0);
    Engine::Time::Mutable().time = 10.0;
    EXPECT_TRUE(unit->TryTriggerDoubleAttack());
    // The last shot is dated 0.1 before now, so a cycle of 1 counted from it ends at 10.9 and not
    // at 11.0.
    EXPECT_DOUBLE_EQ(unit->lastShot, 9.9);
    Engine::Time::Mutable().time = 10.5;
    // Only half a cycle has passed since the trigger at 10.0. Zeroing the field first shows that a
    // refused call does not write it.
    unit->lastShot = 0.0;
    EXPECT_FALSE(unit->TryTriggerDoubleAttack());
    EXPECT_DOUBLE_EQ(unit->lastShot, 0.0);
    Engine::Time::Mutable().time = 11.5;
    unit->Weapon.melee = true;
    EXPECT_TRUE(unit->TryTriggerDoubleAttack());
    // A melee weapon is brought forward further, by 0.5: 11.5 - 0.5 = 11.0.
    EXPECT_DOUBLE_EQ(unit->lastShot, 11.0);
}

TEST_F(UnitCoreTest, HitFeedbackFlinchesTheBodyAndTheCharacterNotesTheTime) {
    Core::GameContext ctx;
    auto* animator = unit->gameObject().AddComponent<Engine::Animator>();
    animator->AddParameter("damage", Engine::AnimatorParameterType::Trigger);
    unit->animator = animator;
    const int32_t damage = Engine::Animator::StringToId("damage");
    unit->ApplyDamage(ctx);
    EXPECT_FALSE(animator->IsTriggerSet(damage));  // no body shown yet
    unit->hasView = true;
    unit->ApplyDamage(ctx);
    EXPECT_TRUE(animator->IsTriggerSet(damage));

    auto* character =
        Engine::GameObject::Create("Character")->AddComponent<Features::Character::CharacterCore>();
    Engine::Time::Mutable().time = 42.0;
    character->ApplyDamage(ctx);
    EXPECT_DOUBLE_EQ(character->lastAttack, 42.0);
}

// A critical chance of 0 never crits, one of 100 always does.
TEST_F(UnitCoreTest, TheCharactersDamageIsCriticalByItsChance) {
    auto* character =
        Engine::GameObject::Create("Character")->AddComponent<Features::Character::CharacterCore>();
    character->stats = &stats;
    Set(StatType::Damage, 10.0);
    Set(StatType::CritMult, 150.0);
    // The multiplier is a percentage of the damage: 10 × 150 / 100 = 15. Since the crit is rolled
    // on each call, fifty calls are made at both ends of the chance.
    for (const auto& [chance, expected] : {std::pair{0.0, 10.0}, std::pair{100.0, 15.0}}) {
        Set(StatType::CritChance, chance);
        for (int32_t i = 0; i < 50; ++i)
            ASSERT_DOUBLE_EQ(character->Damage(), expected) << chance;
    }
}

TEST_F(UnitCoreTest, AReturnedUnitWaitsFarOutsideTheWorld) {
    Core::GameContext ctx;
    unit->OnReclaim(ctx);
    // The move happens inside OnReclaim itself; no frame has to pass first.
    Tests::ExpectNear(unit->Position(), Engine::Vector3{6999.0f});
}

}  // namespace

namespace {

using namespace Orvane;

// Keeps what enemies write in plain fields that a test can set. Enemies hold it by pointer, so
// whatever one of them stores is what the others read.
class FakeSpawn final : public Features::Enemies::IEnemySpawn {
public:
    int32_t amount = 3;
    bool aggressive = false;
    float aggressionTime = 0.0f;
    int32_t Amount() const override { return amount; }
    bool Aggressive() const override { return aggressive; }
    void Aggressive(bool value) override { aggressive = value; }
    float AggressionTime() const override { return aggressionTime; }
    void AggressionTime(float seconds) override { aggressionTime = seconds; }
};

class EnemyUnitTest : public Tests::SceneTest {};

// One hit rouses the whole spawn, for five seconds per enemy it keeps.
TEST_F(EnemyUnitTest, AHitRenewsTheAggressionItsSpawnShares) {
    Core::GameContext ctx;
    FakeSpawn spawn;
    auto* hit = Engine::GameObject::Create("A")->AddComponent<Features::Enemies::EnemyCore>();
    auto* other = Engine::GameObject::Create("B")->AddComponent<Features::Enemies::EnemyCore>();
    hit->spawn = &spawn;
    other->spawn = &spawn;
    hit->ApplyDamage(ctx);
    // Read through the enemy that was not hit: 3 enemies × 5 s = 15 s, kept in the spawn.
    EXPECT_FLOAT_EQ(other->AggressionTime(), 15.0f);
    other->Aggressive(true);
    EXPECT_TRUE(hit->Aggressive());

    auto* alone = Engine::GameObject::Create("C")->AddComponent<Features::Enemies::EnemyCore>();
    alone->ApplyDamage(ctx);
    alone->Aggressive(true);
    // Aggression lives in the spawn, so an enemy without one has nowhere to keep it: the hit and
    // the setter pass without effect.
    EXPECT_FALSE(alone->Aggressive());
    EXPECT_FALSE(alone->HasGuards());
    // Having guards means that this value is present; a default one is enough.
    alone->guardsSpawners.emplace();
    EXPECT_TRUE(alone->HasGuards());
}

}  // namespace

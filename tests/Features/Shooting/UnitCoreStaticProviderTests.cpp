/*
 * Checks how units are prepared before play: the provider loads both unit templates by name, puts
 * a pool for each kind into the context and fills the enemy pool ahead of time. The templates have
 * to be registered before Provide runs, as it looks them up by their names. Taking a unit from its
 * pool and giving it back also switches its navigation agent on and off.
 */
#include "Features/Shooting/UnitCoreStaticProvider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/Templates.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Support/SceneFixture.h"
#include "Support/VectorNear.h"

namespace Orvane::Features::Shooting {

using Character::CharacterCore;
using Character::UnitCore;
namespace {

class UnitCoreStaticProviderTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::Templates::Register(std::string(EnemyTemplate), BuildEnemyUnit);
        Engine::Templates::Register(std::string(CharacterTemplate), BuildCharacterUnit);
        provider.enemyCore = std::string(EnemyTemplate);
        provider.characterCore = std::string(CharacterTemplate);
    }
    // The provider lets go of what it put into the context while the scene still exists.
    void TearDown() override {
        provider.Dispose(ctx);
        SceneTest::TearDown();
    }

    Core::GameContext ctx;
    UnitCoreStaticProvider provider;
};

TEST_F(UnitCoreStaticProviderTest, EnemiesAreMadeAheadAndWaitOutsideTheWorld) {
    provider.Provide(ctx).GetResult();
    auto& enemies = *ctx.Get<Core::ComponentPool<Enemies::EnemyCore>>();
    auto& characters = *ctx.Get<Core::ComponentPool<CharacterCore>>();
    EXPECT_EQ(enemies.cachedObjects.length, UnitCoreStaticProvider::EnemyWarmUp);
    EXPECT_EQ(characters.cachedObjects.length, 0);
    EXPECT_EQ(characters.loaded, CharacterTemplate);

    Enemies::EnemyCore* enemy = Core::Get(enemies, ctx);
    Tests::ExpectNear(enemy->Position(), Engine::Vector3{UnitCore::ParkedCoordinate});
    EXPECT_TRUE(enemy->hasView);
    ASSERT_TRUE(enemy->animator);
    EXPECT_TRUE(enemy->animator->HasParameter(Engine::Animator::StringToId(ReloadTrigger)));
    EXPECT_TRUE(enemy->weaponIK);
    ASSERT_TRUE(enemy->agent);
    EXPECT_TRUE(enemy->agent->enabled()) << "an enemy out of its pool walks";
    Core::Reclaim(enemies, enemy, ctx, true);
    EXPECT_FALSE(enemy->agent->enabled()) << "a pooled enemy does not";
    // Nothing was made ahead for characters, so this first one has to be built from the loaded
    // template.
    EXPECT_NE(Core::Get(characters, ctx), nullptr);
}

TEST_F(UnitCoreStaticProviderTest, AMissingTemplateFailsTheStart) {
    provider.enemyCore = "Units/Nowhere";
    // Asking for the result is part of the checked expression, so an error kept until then counts
    // as well.
    EXPECT_THROW(provider.Provide(ctx).GetResult(), std::out_of_range);
}

}  // namespace
}  // namespace Orvane::Features::Shooting

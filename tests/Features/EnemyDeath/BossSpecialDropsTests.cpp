/*
 * Checks what a boss drops besides its normal loot, looked up by the boss's key. BossKeyToItemTier
 * and BossKeyToWeaponReward answer single questions, and BossSpecialDrops combines them into a
 * reward list holding the weapon item and a matching resource.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/EnemyDeath/BossSpecialDrops.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameReward/ItemReward.h"

using namespace Orvane;
using namespace Orvane::Features::EnemyDeath;

namespace {

TEST(BossSpecialDrops, ABossWithAWeaponDropsItAndItsResourceOnEveryKill) {
    struct Case {
        const char* key;
        const char* weapon;  // nullptr for none
        int32_t tier;
    };
    // The keys mix lower case and capitals and must be written just so. "ten" has a tier but no
    // weapon, so the two lookups cover different sets of keys.
    for (const Case& c :
         {Case{"first", "New_Pistol", 1}, Case{"nine", "New_LaserGun", 5}, Case{"ten", nullptr, 5},
          Case{"Twelve", "Suburb_Dual_Revolver", 5}, Case{"Twenty", "Suburb_Gravity_Gun", 9}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BossKeyToItemTier(c.key), c.tier);
        Core::GameContext ctx;
        BossSpecialDrops provider(c.key);
        // Rented once and reused for both kills: if the provider only appended, the second kill
        // would find 4 entries instead of 2.
        std::unique_ptr<Game::RewardList> drops = Core::ListPool<Game::Reward>::Rent();
        for (int kill = 0; kill < 2; ++kill) {
            provider.GetSpecialDrops(ctx, *drops);
            if (c.weapon == nullptr) {
                EXPECT_FALSE(BossKeyToWeaponReward(c.key).has_value());
                EXPECT_EQ(drops->length, 0);
                continue;
            }
            ASSERT_EQ(drops->length, 2) << "the list is filled afresh on every kill";
            // The order is fixed, item first and resource second, and the casts fail if the two
            // are swapped.
            const auto* item = dynamic_cast<const Features::GameReward::ItemReward*>(drops->data[0].get());
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->itemKey, c.weapon);
            EXPECT_EQ(item->district, c.tier);
            EXPECT_EQ(item->level, 1);
            EXPECT_EQ(item->sourceKey, "boss_drop");
            const auto* resource =
                dynamic_cast<const Features::GameResources::ResourceData*>(drops->data[1].get());
            ASSERT_NE(resource, nullptr);
            EXPECT_EQ(resource->key, c.weapon);
            EXPECT_EQ(resource->value, 1.0);
        }
        Core::ListPool<Game::Reward>::Release(std::move(drops));
    }
    EXPECT_FALSE(BossKeyToWeaponReward("First").has_value()) << "keys are compared exactly";
    // An unknown key gives no weapon quietly, but asking for its tier throws.
    EXPECT_THROW(BossKeyToItemTier("First"), std::invalid_argument);
}

}  // namespace

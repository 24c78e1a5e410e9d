/*
 * Boots the game with its shipped data and checks that the stats named by items, weapon
 * modifications and status effects exist on the player. Items and modifications are really created
 * through the player repository, so their modifiers are the ones the game would build, while
 * status effects are read straight from static data. The end of the test covers the skin worn at
 * the start and the two render textures.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Camera/Screen.h"
#include "Features/GameData/SkinDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/RenderTextureProvider.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Game/StatusEffectStaticData.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Inventory {
namespace {

// Demands both a known key and a non-null stat, and reports a gap as false, so one missing stat
// does not hide the others.
bool Has(const PlayerModel& player, int32_t stat) {
    Core::Stat* found = nullptr;
    return Core::TryGetValue(player.stats, stat, found) && found != nullptr;
}

// Every kind of item and modification of the shipped designer data, at a tier that unlocks every perk,
// and every status effect, names only stats the player has, so equipping or applying any of them never
// fails.
TEST(PlayerAssets, TheShippedPlayerHasEveryStatItemsAndModificationsName) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    PlayerRepository* players = ctx.Find<PlayerRepository>();
    ASSERT_NE(players, nullptr);
    const PlayerModel& player = *players->model;
    EXPECT_NE(player.GetWeaponKey(), nullptr) << "a weapon slot";

    const auto& kinds = ctx.GetKeyBin<Items::ItemStaticData*>();
    // Guards against an empty or half-loaded bin, with which the loop below would pass without
    // checking much.
    ASSERT_GT(kinds.iteration.length, 30);
    for (int32_t i = 0; i < kinds.iteration.length; ++i) {
        // The iteration list holds positions in elems, not the elements themselves, hence the
        // double lookup.
        const Items::ItemStaticData& kind = *kinds.elems.data[kinds.iteration.data[i]];
        // Level and rarity stay fixed while the tier changes, so both ends tried here differ by
        // tier alone.
        for (int32_t tier : {0, 6}) {
            Items::ItemModel& item = players->CreateItem(kind.key, Rarity::Common, 3, tier, false);
            for (const auto& modifier : item.statModifiers)
                EXPECT_TRUE(Has(player, modifier->statType))
                    << kind.key << ": " << Core::GetName(static_cast<Core::StatType>(modifier->statType));
            // Removing the item keeps the inventory from growing by two per kind; the reference
            // must not be used after this.
            players->RemoveItem(item);
        }
    }
    for (std::string_view key : WeaponMods::WeaponModKeys::GetNames()) {
        WeaponMods::WeaponModModel& mod = players->CreateWeaponMod(key, Rarity::Epic, 2);
        for (const auto& modifier : mod.statModifiers)
            EXPECT_TRUE(Has(player, modifier->statType)) << key;
    }
    const auto& effects = ctx.GetKeyBin<StatusEffects::StatusEffectStaticData*>();
    ASSERT_GE(effects.iteration.length, 3);
    for (int32_t i = 0; i < effects.iteration.length; ++i) {
        const StatusEffects::StatusEffectStaticData& effect = *effects.elems.data[effects.iteration.data[i]];
        for (const StatusEffects::StatusModifierData& modifier : effect.modifiers)
            EXPECT_TRUE(Has(player, static_cast<int32_t>(modifier.statType))) << effect.key;
    }
    // Adds 1 for a worn Pavel and 100 for another worn skin, so one number tells the cases apart:
    // 0 is nothing worn, 1 is Pavel alone, 101 is Pavel plus one more.
    int32_t pavel = 0;
    for (const SkinModel& skin : player.skinModels)
        pavel += skin.data->equipped->Value() ? (skin.staticData->key == "Pavel" ? 1 : 100) : 0;
    EXPECT_EQ(pavel, 1) << "Pavel worn, no other skin";

    const auto* textures = ctx.Find<RenderTextureProvider>();
    ASSERT_NE(textures, nullptr);
    for (const auto* texture : {textures->renderTexture.get(), textures->companionsRenderTexture.get()}) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), Engine::Screen::width());
        EXPECT_EQ(texture->height(), Engine::Screen::height());
        EXPECT_EQ(texture->depth(), 32);
    }
    // Two pointers to one texture would pass the size checks above, so this makes sure they are
    // separate.
    EXPECT_NE(textures->renderTexture.get(), textures->companionsRenderTexture.get());
}

}  // namespace
}  // namespace Orvane::Features::Inventory

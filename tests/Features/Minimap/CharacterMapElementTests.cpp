#include "Features/Minimap/Private/CharacterMapElement.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/TargetPointer.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Minimap {
namespace {

// The booted game's character on the minimap and under the target pointers: its marker comes and goes
// with it, and the pointers read the in-run flag of its record, which nobody has while it is gone.
TEST(CharacterOnTheMinimap, TheMarkerAndTheInRunFlagFollowThePublishedCharacter) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    ASSERT_EQ(characters.elems.length, 1);
    Character::CharacterCore* character = characters.elems.data[0];
    // The city's closed gates and spawners have markers of their own, and the enemies, who come and go
    // meanwhile, theirs.
    const auto enemyMarkers = [&] {
        const Core::Bin<Enemies::EnemyCore*>& enemies = ctx.GetBin<Enemies::EnemyCore*>();
        int32_t count = 0;
        for (int32_t i = 0; i < enemies.elems.length; ++i)
            count += enemies.elems.data[i]->onMap ? 1 : 0;
        return count;
    };
    const int32_t others = ctx.GetKeyBin<MapElement*>().iteration.length - enemyMarkers() - 1;
    const auto markers = [&] {
        return ctx.GetKeyBin<MapElement*>().iteration.length - enemyMarkers() - others;
    };
    auto& inDungeon = *ctx.Find<GameData::PlayerDataModel>()->inDungeon;
    EXPECT_EQ(markers(), 1);
    EXPECT_FALSE(PlayerInDungeon(ctx));
    inDungeon.Value(true);
    EXPECT_TRUE(PlayerInDungeon(ctx));

    Core::Remove(characters, character);
    EXPECT_FALSE(PlayerInDungeon(ctx)) << "no character, no run";
    game.RunFrames(3);
    EXPECT_EQ(markers(), 0);

    Core::Add(characters, character);
    game.RunFrames(3);
    EXPECT_EQ(markers(), 1);
    EXPECT_TRUE(PlayerInDungeon(ctx));
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Orvane::Features::Minimap

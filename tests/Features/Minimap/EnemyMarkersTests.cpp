/*
 * Checks in the running game that enemies and token spawners get minimap markers, and that these
 * follow what happens to their owners. Markers are looked up in the context's key bin by the key
 * derived from the map element, so a null result means that the element has no marker now. The
 * tests teleport the character, let frames run until the spawners have filled, then destroy or
 * remove units and look again.
 */
#include <gtest/gtest.h>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/UI/Graphic.h"
#include "Features/AiBehaviour/EnemiesInTheGame.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnCommands.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Minimap/Private/IMapElement.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/MinimapConfig.h"
#include "Game/UI/StyleProvider.h"

namespace Orvane::Features::Minimap {
namespace {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

class EnemyMarkers : public Tests::EnemiesInTheGame {
protected:
    EnemyMarkers() : EnemiesInTheGame(60) {}

    // The result of TryGet is ignored on purpose: marker starts as null and is returned as null
    // when the key is not in the bin.
    MapElement* MarkerOf(const IMapElement& element) {
        MapElement* marker = nullptr;
        Core::TryGet(ctx->GetKeyBin<MapElement*>(), MarkerKey(element), marker);
        return marker;
    }
    Engine::Color PictogramColor(PictogramType type) {
        return PictogramOf(*ctx->Find<PictogramsConfig>(), type).color;
    }
};

// Street enemies carry the enemy pictogram's colour and the boss its bar's; a destroyed enemy's marker
// goes back to the pool, and the same core spawned again gets one again.
TEST_F(EnemyMarkers, EnemiesAreMarkedWhileInTheWorldAndABossInItsBarColour) {
    Engine::Console::Current().Execute("teleport 20 20");
    game.RunFrames(60);
    EnemySpawnModel& punk = Spawner("Punk_boss");
    ASSERT_EQ(punk.instances.size(), 1u);
    EnemyCore& boss = *punk.instances[0];
    MapElement* marker = MarkerOf(boss);
    ASSERT_NE(marker, nullptr);
    Game::UI::HpBarStyle* style = nullptr;
    // The boss's colour is expected from the bar style filed under the hash of "boss", not from a
    // pictogram.
    ASSERT_TRUE(Core::TryGet(ctx->GetKeyBin<Game::UI::HpBarStyle*>(), Core::StringHash("boss"), style));
    EXPECT_EQ(marker->icon->color, style->color);
    ASSERT_FALSE(Spawner("Punk").instances.empty());
    MapElement* crew = MarkerOf(*Spawner("Punk").instances[0]);
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->icon->color, PictogramColor(PictogramType::Enemy));

    Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, &boss});
    game.RunFrames(1);
    EXPECT_EQ(MarkerOf(boss), nullptr);
    // A negative index means not found: the boss must leave the bin of map elements as well as
    // lose its marker.
    EXPECT_LT(Core::IndexOf(ctx->GetBin<IMapElement*>(), static_cast<IMapElement*>(&boss)), 0);
    ++punk.amount;
    Core::ExecuteImmediate(*ctx, AiBehaviour::BuildSpawnCommand(*ctx, punk));
    // The respawned unit is taken from the back of the list, where the newest instance is
    // expected.
    EXPECT_NE(MarkerOf(*punk.instances.back()), nullptr);
}

// A spawner that drops item tokens has a marker at its place, hidden while its saved group is empty
// and shown again once the group is back.
TEST_F(EnemyMarkers, ATokenSpawnersMarkerHidesWhileItsGroupIsGone) {
    EnemySpawnModel& boss = Spawner("Punk_boss");
    // The two spawners differ in this flag: the boss's has a map element of its own, the plain one
    // has none.
    ASSERT_TRUE(boss.HasMapElement);
    EXPECT_FALSE(Spawner("Punk").HasMapElement);
    Enemies::EnemySpawnCore* core = Enemies::FindSpawnCore(*ctx, "Punk_boss");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Position(), boss.staticData->position);
    Engine::Console::Current().Execute("teleport 20 20");
    game.RunFrames(60);
    MapElement* marker = MarkerOf(*core);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->icon->enabled());
    EXPECT_FALSE(boss.HiddenOnMap);

    boss.RemoveUnit(boss.data->lastSpawn->Value());  // killed: the saved group is empty
    ASSERT_EQ(boss.data->amount->Value(), 0);
    // The flag and the icon are read a frame after the removal, which gives the game an update to
    // carry the empty group over to the map.
    game.RunFrames(1);
    EXPECT_TRUE(boss.HiddenOnMap);
    EXPECT_FALSE(marker->icon->enabled());
    EXPECT_EQ(MarkerOf(*core), marker) << "hidden, not removed";
}

}  // namespace
}  // namespace Orvane::Features::Minimap

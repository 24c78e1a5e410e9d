// The character of the booted game with the shipped data: where a first game puts it, the body it wears
// and the weapon in its hands as the weapon slot changes.
#include <gtest/gtest.h>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/IRespawn.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Location/LocationView.h"
#include "Features/UI/HpBarView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Support/GameHarness.h"
#include "Support/VectorNear.h"

namespace {

using namespace Orvane;
using Features::Character::CharacterCore;
namespace Items = Features::Items;

TEST(BootedCharacter, AFirstGameStandsAtTheInitialSpawnInPavelsBodyAndArmsItAsTheSlotChanges) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    ASSERT_EQ(characters.elems.length, 1);
    CharacterCore& character = *characters.elems.data[0];
    const Features::Location::LocationView* city =
        ctx.Find<Features::Location::TemporaryLocationProvider>()->Instance();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->spawnPosition, nullptr);
    // On the ground there: the agent stands on the walkable mesh, a little above the point.
    const Engine::Vector3 spawn = city->spawnPosition->Position();
    Tests::ExpectNear(character.Position(), {spawn.x, character.Position().y, spawn.z});
    EXPECT_NEAR(character.Position().y, spawn.y, 0.5f);
    ASSERT_NE(character.unitView.Get(), nullptr);
    EXPECT_EQ(character.unitView->key, "Pavel");
    auto* bar = dynamic_cast<Features::UI::HpBarView*>(character.hpBarView.Get());
    ASSERT_NE(bar, nullptr) << "a health bar over the character";
    EXPECT_FLOAT_EQ(bar->maxValue, static_cast<float>(character.MaxHealth()));
    EXPECT_FLOAT_EQ(bar->actualValue, static_cast<float>(character.Health()));

    Features::Inventory::PlayerRepository& players = *ctx.Find<Features::Inventory::PlayerRepository>();
    Features::Inventory::PlayerModel& player = *players.model;
    const auto arm = [&](const char* key) {
        Items::ItemModel& item = players.CreateItem(key, Features::Inventory::Rarity::Common, 1, 1, false);
        player.EquipItem(item);
        Core::Execute(ctx, Features::Character::UpdateCharacterWeaponCommand{});
        game.RunFrames(2);
    };
    arm("New_Shotgun");
    Features::Views::WeaponView* shotgun = character.weaponView.Get();
    ASSERT_NE(shotgun, nullptr);
    EXPECT_EQ(shotgun->key, "New_Shotgun");
    EXPECT_EQ(character.Weapon.type, Items::WeaponType::Shotgun);
    EXPECT_EQ(shotgun->transform().parent(), character.unitView->weaponAttachment);

    arm("New_Uzi");
    Features::Views::WeaponView* uzi = character.weaponView.Get();
    ASSERT_NE(uzi, nullptr);
    EXPECT_EQ(uzi->key, "New_Uzi");
    EXPECT_TRUE(shotgun->IsPooledIdle()) << "the shotgun went back to its pool";
    EXPECT_EQ(character.Weapon.type, Items::WeaponType::Uzi);

    // On the bike the weapon update changes nothing; off it, bare hands once the slot is empty.
    Features::Inventory::ItemSlotModel& slot = *player.GetSlot(Items::ItemType::Weapon);
    slot.Unequip(player.GetItem(slot.ItemId()));
    player.data->mounted->Value(true);
    Core::Execute(ctx, Features::Character::UpdateCharacterWeaponCommand{});
    game.RunFrames(2);
    EXPECT_EQ(character.weaponView.Get(), uzi);
    EXPECT_EQ(character.Weapon.type, Items::WeaponType::Uzi);
    player.data->mounted->Value(false);
    Core::Execute(ctx, Features::Character::UpdateCharacterWeaponCommand{});
    game.RunFrames(2);
    EXPECT_EQ(character.weaponView.Get(), nullptr);
    EXPECT_EQ(character.Weapon.type, Items::WeaponType::None) << "bare hands";
    EXPECT_FALSE(character.weaponIK->useIK);

    // Assembled again (after a death, out of a car), the character has a new bar and the old one went
    // back to the pool: one bar of the player's among the live ones, not two.
    const int32_t bars = ctx.GetBin<Features::UI::HpBarView*>().elems.length;
    Core::Execute(ctx, Features::Character::AssemblyCharacterCommand{});
    game.RunFrames(2);
    ASSERT_EQ(characters.elems.length, 1);
    EXPECT_NE(characters.elems.data[0]->hpBarView.Get(), nullptr);
    EXPECT_EQ(ctx.GetBin<Features::UI::HpBarView*>().elems.length, bars);
}

}  // namespace

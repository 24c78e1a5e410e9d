/*
 * Takes the player repository through start-up and the edits made while it runs, and checks the
 * outcome in the saved record, the runtime models and the summed stats. Tests about an earlier
 * session fill Record(), pass the bytes of tree.Save() to Reload and then call Start, which
 * returns the player model. The others start first and act through the players pointer, comparing
 * record and model after each edit so that the two lists are seen to stay in step. The designer
 * data readers are tested at the end without a player, on JSON that they must refuse.
 */
#include "Features/Inventory/PlayerRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/MessagePack/Writer.h"
#include "Features/Analytics/IAnalyticsPlayerData.h"
#include "Features/Inventory/PlayerFixture.h"
#include "Features/Items/ItemRecords.h"
#include "Features/WeaponMods/IWeaponModOwner.h"
#include "Game/CheatVariables.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::Inventory {
namespace {

using Core::StatType;

// Serialises one record so that two states of it can be compared byte for byte. The bytes are
// copied into a vector because the writer is a local and is gone after the return.
std::vector<uint8_t> Bytes(const Core::DataModel& record) {
    Engine::MessagePack::Writer writer;
    record.Serialize(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

struct PlayerRepositoryTest : testing::Test, Tests::PlayerFixture {
    // A save as an earlier session left it: a pistol (level 6) worn in the first weapon slot and a
    // hat, the helmet slot locked and the gloves slot saved locked though it is open by default, and the
    // SWAT skin worn.
    std::vector<uint8_t> EarlierSave() {
        // Works on the fixture's live record but hands back only the serialised bytes. Nothing is
        // started here, so the caller passes them to Reload before Start.
        GameData::PlayerDataModel& record = Record();
        ItemDataModel& pistol = Items::Create(*record.itemsData, "New_Pistol");
        pistol.level->Value(6);
        pistol.equipped->Value(true);
        Items::Create(*record.itemsData, "Hat");
        auto& weapon = record.itemsSlots->GetOrCreate("Weapon");
        weapon.unlocked->Value(true);
        weapon.equipped->Value(true);
        // The slot refers to its item by uid, so the pistol must be created first. Item and slot
        // each carry an equipped flag of their own, and both are set.
        weapon.itemId->Value(pistol.uid->Value());
        record.itemsSlots->GetOrCreate("Gloves").unlocked->Value(false);
        record.skinsData->GetOrCreate(0).equipped->Value(true);
        record.skinsData->GetOrCreate(1).equipped->Value(false);
        return tree.Save();
    }
};

TEST_F(PlayerRepositoryTest, StartUpRebuildsTheSavedPlayer) {
    Reload(EarlierSave());
    PlayerModel& player = Start();
    ASSERT_EQ(player.itemModels.size(), 2u);
    EXPECT_EQ(player.itemModels[0]->Key(), "New_Pistol");
    EXPECT_TRUE(player.itemModels[0]->equipped);
    // The flat amount comes first and equals the saved level, 6; the percent then scales it. A
    // percent of 20, for example, would make the stat 6 * 1.2 = 7.2.
    const auto& pistol = player.itemModels[0]->statModifiers;  // flat damage, then its percent
    EXPECT_EQ(pistol[0]->value, 6.0);
    EXPECT_DOUBLE_EQ(Stat(StatType::Damage), 6.0 * (1.0 + pistol[1]->value / 100.0))
        << "the worn pistol's modifiers are in the stats";
    EXPECT_EQ(player.EquipperInfo.weaponType, Items::WeaponType::Pistol);
    EXPECT_EQ(Stat(StatType::Health), 100.0) << "the hat is not worn";
    EXPECT_EQ(player.slotModels[0]->ItemId(), player.itemModels[0]->uid);

    // Listed in the order slotModels must have. Gloves was saved with unlocked false and must
    // still come out open, while EarlierSave writes nothing at all for Weapon2 and Helmet.
    struct {
        const char* slot;
        bool locked;
    } const slots[] = {{"Weapon", false}, {"Weapon2", false}, {"Gloves", false}, {"Helmet", true}};
    // Asserted rather than expected, because the loop below indexes four entries.
    ASSERT_EQ(player.slotModels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(player.slotModels[i]->staticData->key, slots[i].slot);
        EXPECT_EQ(player.slotModels[i]->IsLocked(), slots[i].locked) << slots[i].slot;
    }

    ASSERT_EQ(player.skinModels.size(), 2u);
    EXPECT_EQ(player.skinModels[0].staticData->key, "SWAT");
    EXPECT_FALSE(player.skinModels[0].data->equipped->Value());
    EXPECT_EQ(player.skinModels[1].staticData->key, "Pavel");
    EXPECT_TRUE(player.skinModels[1].data->equipped->Value());
    EXPECT_TRUE(Record().firstSession->Value());
    EXPECT_EQ(player.weaponModSlotModels.size(), 4u);
}

// An unknown item and modification key, and a worn weapon whose stat the designer data has dropped.
TEST_F(PlayerRepositoryTest, WhatTheSaveNamesButTheDesignerDataLacksIsLoggedSkippedAndKeptAsSaved) {
    // Worn and at level 9, so that a record rebuilt from defaults would not match the bytes
    // compared later.
    ItemDataModel& lost = Items::Create(*Record().itemsData, "Retired_Blaster");
    lost.equipped->Value(true);
    lost.level->Value(9);
    Items::Create(*Record().itemsData, "New_Pistol").equipped->Value(true);
    WeaponMods::Create(*Record().modsData, "Old_Scope").equipped->Value(true);
    // Taken before the save makes its round trip; the later checks compare against this copy and
    // not through the lost reference.
    const std::vector<uint8_t> itemBytes = Bytes(lost);
    // Leaves the pistol with a modifier whose stat is gone, so it has to happen before Start.
    // Damage is expected to stay 0 too: one missing stat keeps the item's other modifiers out as
    // well.
    std::erase_if(statics.baseStats, [](const auto& entry) { return entry.first == StatType::AttackRate; });
    Reload(tree.Save());
    // Opened between Reload and Start, so the error count below covers start-up alone.
    Tests::LogCapture log;
    PlayerModel& player = Start();
    ASSERT_EQ(player.itemModels.size(), 1u);
    EXPECT_EQ(player.itemModels[0]->Key(), "New_Pistol");
    EXPECT_EQ(Stat(StatType::Damage), 0.0) << "the pistol counts for nothing";
    EXPECT_TRUE(player.itemModels[0]->equipped) << "and stays worn in the save";
    EXPECT_TRUE(player.weaponModModels.empty());
    const std::vector<std::string> errors = log.Texts(Engine::LogLevel::Error);
    // Items are reported before modifications. The third message is counted, but its text is not
    // checked.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Retired_Blaster"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "Stat not found - 5");
    EXPECT_NE(errors[3].find("Old_Scope"), std::string::npos) << errors[3];
    // Both item records survive although only one of them got a model.
    ASSERT_EQ(Record().itemsData->values.length, 2);
    EXPECT_EQ(Bytes(*Record().itemsData->values.data[0]), itemBytes);
    EXPECT_EQ(Record().modsData->values.length, 1);
    // A second round trip, now saving what the running repository holds, shows that the unknown
    // item passes through a whole session untouched.
    Reload(tree.Save());
    Start();
    EXPECT_EQ(Bytes(*Record().itemsData->values.data[0]), itemBytes) << "written back unchanged";
}

TEST_F(PlayerRepositoryTest, CreatedItemsGetANewGuidAndCountOnlyOnceEquipped) {
    PlayerModel& player = Start();
    Items::ItemModel& made = players->CreateItem("New_Uzi", Rarity::Rare, 4, 3, true);
    const ItemDataModel& record = *Record().itemsData->values.data[0];
    // 12 + 1 + 3 + 1 + 15 makes 32 lower-case hex digits: a version 4 UUID without hyphens, with
    // the fixed 4 as the version and one of 8, 9, a or b as the variant.
    EXPECT_TRUE(std::regex_match(made.uid, std::regex("[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}")))
        << made.uid;
    EXPECT_EQ(record.uid->Value(), made.uid);
    // The rarity is saved as a number, and Rare is 2.
    EXPECT_EQ(record.rarity->Value(), 2);
    EXPECT_EQ(record.level->Value(), 4);
    EXPECT_EQ(record.tier->Value(), 3);
    EXPECT_TRUE(record.newItem->Value());
    // The same arguments again must give a second item, not the first one back. The reference made
    // stays in use afterwards, which works because itemModels holds pointers and can grow without
    // moving the models.
    EXPECT_NE(players->CreateItem("New_Uzi", Rarity::Rare, 4, 3, true).uid, made.uid);
    // Read after both items exist and before one is worn, so the rise below can come only from
    // equipping.
    const double before = Stat(StatType::Damage);
    EXPECT_FALSE(made.equipped);
    players->EquipItem(made);
    EXPECT_GT(Stat(StatType::Damage), before);
    EXPECT_EQ(player.itemModels.size(), 2u);

    EXPECT_THROW(players->CreateItem("Nothing", Rarity::Common, 1, 1, false), std::out_of_range);
    EXPECT_EQ(Record().itemsData->values.length, 2) << "an unknown key leaves no record behind";
}

TEST_F(PlayerRepositoryTest, RemovingAnItemLogsItAndDeletesItsRecordAndModelOnly) {
    PlayerModel& player = Start();
    Items::ItemModel& first = players->CreateItem("New_Uzi", Rarity::Common, 2, 1, false);
    const std::string second = players->CreateItem("Hat", Rarity::Common, 2, 1, false).uid;
    // Copied before the removal, because first refers to the model that RemoveItem deletes.
    const std::string uid = first.uid;
    Tests::LogCapture log;
    players->RemoveItem(first);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              std::vector<std::string>{"Removing item - Weapon New_Uzi " + uid});
    ASSERT_EQ(Record().itemsData->values.length, 1);
    EXPECT_EQ(Record().itemsData->values.data[0]->uid->Value(), second);
    ASSERT_EQ(player.itemModels.size(), 1u);
    EXPECT_EQ(player.itemModels[0]->uid, second);
}

// Rewards create and fit modifications through the published owner; the fitted one's damage counts.
TEST_F(PlayerRepositoryTest, TheRepositoryOwnsWeaponModificationsForTheRewards) {
    PlayerModel& player = Start();
    auto* owner = ctx.Find<WeaponMods::IWeaponModOwner>();
    // The comparison converts players.get() to the interface type, so it tests for the same object
    // even where the two pointers hold different addresses.
    ASSERT_EQ(owner, players.get());
    WeaponMods::WeaponModModel& scope = owner->CreateWeaponMod("Scope_2", Rarity::Common, 200);
    EXPECT_EQ(scope.Level(), 200);
    // Creating a modification adds it to the list but leaves Damage at 0; fitting it is what
    // brings in the 3000.
    EXPECT_EQ(Stat(StatType::Damage), 0.0);
    owner->EquipWeaponMod(scope);
    EXPECT_EQ(Stat(StatType::Damage), 3000.0);
    WeaponMods::WeaponModModel& other = owner->CreateWeaponMod("Scope_1", Rarity::Common, 1);
    owner->EquipWeaponMod(other);
    EXPECT_FALSE(scope.equipped) << "one per slot";
    // Below 10 means that the 3000 of the first scope was taken out again, not just added to.
    EXPECT_LT(Stat(StatType::Damage), 10.0);
    EXPECT_EQ(player.weaponModModels.size(), 2u);
    EXPECT_THROW(owner->CreateWeaponMod("Scope_9", Rarity::Common, 1), std::out_of_range);
    EXPECT_EQ(Record().modsData->values.length, 2);

    const double fitted = Stat(StatType::Damage);
    Reload(tree.Save());
    Start();
    EXPECT_EQ(Stat(StatType::Damage), fitted) << "the fitted modification counts again after a restart";
}

TEST_F(PlayerRepositoryTest, TheTimelinesLoadoutReplacesEveryItem) {
    PlayerModel& player = Start();
    // One item worn and one not, both flagged new, so the replacement has to deal with either
    // kind.
    players->EquipItem(players->CreateItem("New_Uzi", Rarity::Common, 9, 0, true));
    players->CreateItem("Hat", Rarity::Common, 1, 0, true);
    const SimulationItem loadout[] = {{"New_Pistol", Rarity::Epic, 3}, {"Gloves2", Rarity::Rare, 2}};
    players->Set(loadout);
    ASSERT_EQ(player.itemModels.size(), 2u);
    EXPECT_EQ(Record().itemsData->values.length, 2);
    for (const auto& item : player.itemModels) {
        EXPECT_TRUE(item->equipped) << item->Key();
        EXPECT_FALSE(item->newItem);
    }
    // The entry holds Epic and the number 3, yet the tier is 4, so the tier is not that number
    // copied over.
    EXPECT_EQ(player.itemModels[0]->Tier(), 4);
    EXPECT_EQ(player.EquipperInfo.weaponType, Items::WeaponType::Pistol);
    // The pistol goes into another slot and would not push the uzi out, so this slot is empty only
    // if Set clears the old gear itself.
    EXPECT_FALSE(player.slotModels[1]->IsEquipped()) << "the uzi's slot was emptied";

    const SimulationItem unknown[] = {{"Nothing", Rarity::Common, 1}};
    // The key has to be refused before the old items are removed, or the player would be left with
    // nothing.
    EXPECT_THROW(players->Set(unknown), std::out_of_range);
    EXPECT_EQ(player.itemModels.size(), 2u) << "a bad loadout changes nothing";
}

// The record goes under its key; the repository and its model are published until it goes.
TEST_F(PlayerRepositoryTest, InitPublishesTheRepositoryTheRecordAndTheModel) {
    // Set before Start. 150 / 60 is 2.5, of which Playtime reports 2.
    Record().playTime->Value(150.0f);
    Start();
    EXPECT_EQ(ctx.Find<PlayerRepository>(), players.get());
    EXPECT_EQ(ctx.Find<GameData::PlayerDataModel>(), players->playerData);
    EXPECT_EQ(ctx.Find<PlayerModel>(), players->model);
    ASSERT_NE(ctx.Find<Analytics::IAnalyticsPlayerData>(), nullptr);
    EXPECT_EQ(ctx.Find<Analytics::IAnalyticsPlayerData>()->Playtime(), 2) << "whole minutes";
    EXPECT_EQ(ctx.GetBin<PlayerModel*>().elems.length, 1);
    players->Dispose(ctx);
    EXPECT_EQ(ctx.Find<PlayerRepository>(), nullptr);
    EXPECT_EQ(ctx.Find<WeaponMods::IWeaponModOwner>(), nullptr);
    EXPECT_EQ(ctx.GetBin<PlayerModel*>().elems.length, 0);
    // Dispose withdrew what was published, but the lookups above still ran beside a living object;
    // this pointer gives it up only now.
    players.reset();
}

TEST_F(PlayerRepositoryTest, HiddenStatsAreMarkedUnlessTheDebugSwitchShowsThem) {
    PlayerModel& player = Start();
    EXPECT_TRUE(Core::Detail::StatOf(player.stats, StatType::Ammunition).hide);
    EXPECT_FALSE(Core::Detail::StatOf(player.stats, StatType::Damage).hide);
    // IsHidden follows the switch at the time of the call, even though the stats were marked
    // during Start.
    CheatVariables::Current().showDebugStats = true;
    EXPECT_FALSE(PlayerRepository::IsHidden(StatType::Ammunition));
    // The switch is reached through Current() and not owned by the fixture, so it is put back for
    // the tests that follow.
    CheatVariables::Current().showDebugStats = false;
}

// The cases are a misspelt stat, a stat left out and a missing section. Each message must name
// both the asset and the offending field, so that a designer can find the place.
TEST(PlayerAssets, MissingOrUnknownDesignerValuesAreAssetErrorsNamingTheField) {
    const struct {
        const char* json;
        const char* mentions;
    } bad[] = {
        {R"({"baseStats": {"Helth": 100}})", "Helth"},
        {R"({"baseStats": {"Health": 100, "AttackRange": 8}})", "lacks Damage"},
        {R"({})", "baseStats"},
    };
    for (const auto& c : bad) {
        // A new provider for each case keeps values read from one document out of the next.
        PlayerStaticDataProvider provider;
        const auto doc = Engine::AssetDocument::Parse(std::string_view(c.json), "Player.json");
        try {
            provider.ReadData(doc.Root());
            // Reached only when ReadData accepts the bad document.
            ADD_FAILURE() << c.json;
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Player.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    SlotStaticDataProvider slots;
    // The one slot here has every field, so the absence of a Weapon slot is the only reason to
    // refuse it. The next document has a Weapon slot but no role.
    const auto noWeapon = Engine::AssetDocument::Parse(
        std::string_view(R"({"slots": [{"key": "Hat", "type": "Helmet", "role": "r", "slotIcon": "i",
                                        "lockedByDefault": false}]})"),
        "Player.json");
    EXPECT_THROW(slots.ReadData(noWeapon.Root()), Engine::AssetError);
    const auto noRole = Engine::AssetDocument::Parse(
        std::string_view(
            R"({"slots": [{"key": "W", "type": "Weapon", "slotIcon": "i", "lockedByDefault": false}]})"),
        "Player.json");
    EXPECT_THROW(slots.ReadData(noRole.Root()), Engine::AssetError);
}

}  // namespace
}  // namespace Orvane::Features::Inventory

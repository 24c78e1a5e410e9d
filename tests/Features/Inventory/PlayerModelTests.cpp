/*
 * Exercises the player model on the handmade fixture data: wearing and removing items, slot
 * choice, weapon-bound perks, derived combat figures, item group counters and the time marks set
 * at start. Tests prepare static data or the save record first, call Start, then act through the
 * repository or the model and read results from stats, slots and the captured log. Time moves only
 * when a test advances the manual clock.
 */
#include "Features/Inventory/PlayerModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/Inventory/PlayerFixture.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::Inventory {
namespace {

using Core::StatType;
using Items::ItemModel;

// Each test gets its own fixture, but not a started player: calling Start is left to the test so
// that it can adjust base stats or the record beforehand.
struct PlayerModelTest : testing::Test, Tests::PlayerFixture {
    // Creates an item without wearing it; tests equip it themselves.
    ItemModel& Give(const char* key, int32_t level, int32_t tier = 0) {
        return players->CreateItem(key, Rarity::Common, level, tier, false);
    }
    std::vector<std::string> SlotKeys(const PlayerModel& player) {
        std::vector<std::string> keys;
        for (const auto& slot : player.slotModels)
            keys.push_back(slot->staticData->key);
        return keys;
    }
};

// Each weapon brings two Damage modifiers and one AttackRate modifier, so the stats' modifier lists
// show what is worn.
TEST_F(PlayerModelTest, EquippingFillsAnEmptySlotFirstThenReplacesTheFirstSlotsItem) {
    PlayerModel& player = Start();
    ItemModel& a = Give("New_Pistol", 3);
    ItemModel& b = Give("New_Uzi", 5);
    ItemModel& c = Give("New_Shotgun", 7);
    const std::vector<std::string> order = SlotKeys(player);
    struct Step {
        ItemModel* item;
        const ItemModel* inFirst;
        const ItemModel* inSecond;
        int32_t worn;
    };
    // The rows run in order on one player, so each expects the state left by the row before. With
    // two weapons worn the lists hold 4 Damage modifiers and 2 AttackRate modifiers.
    const Step steps[] = {
        {&a, &a, nullptr, 1},
        {&b, &a, &b, 2},
        {&c, &c, &b, 2},  // both full: the first slot's weapon goes
        {&c, &c, &b, 2},  // the worn item again: counted once
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item->Key());
        players->EquipItem(*step.item);
        EXPECT_EQ(player.slotModels[0]->ItemId(), step.inFirst->uid);
        EXPECT_EQ(player.slotModels[1]->IsEquipped(), step.inSecond != nullptr);
        if (step.inSecond != nullptr) {
            EXPECT_EQ(player.slotModels[1]->ItemId(), step.inSecond->uid);
        }
        EXPECT_EQ(Core::Detail::StatOf(player.stats, StatType::Damage).statModifiers.length, 2 * step.worn);
        EXPECT_EQ(Core::Detail::StatOf(player.stats, StatType::AttackRate).statModifiers.length, step.worn);
        EXPECT_EQ(SlotKeys(player), order) << "finding a slot leaves the list's order alone";
    }
    // The first weapon was pushed out by the third step and must have lost its worn mark too.
    EXPECT_FALSE(a.equipped);
    EXPECT_TRUE(b.equipped && c.equipped);
}

TEST_F(PlayerModelTest, GetSlotPrefersAnEmptySlotWithoutReorderingTheList) {
    PlayerModel& player = Start();
    players->EquipItem(Give("New_Pistol", 1));
    const std::vector<std::string> order = SlotKeys(player);
    // The pistol sits in slot 0, so the free slot 1 is offered.
    EXPECT_EQ(player.GetSlot(Items::ItemType::Weapon), player.slotModels[1].get());
    EXPECT_EQ(player.GetSlot(Items::ItemType::Gloves), player.slotModels[2].get());
    // The fixture has no slot for boots, and the answer is null rather than an exception.
    EXPECT_EQ(player.GetSlot(Items::ItemType::Boots), nullptr);
    EXPECT_EQ(SlotKeys(player), order);
    EXPECT_EQ(*player.GetWeaponKey(), player.slotModels[0]->ItemId());
}

// "Gloves2" raises the attack speed by its tier in percent, but only for a pistol holder.
TEST_F(PlayerModelTest, TheWornWeaponSwitchesWeaponTargetedApparelPerksOnAndOff) {
    PlayerModel& player = Start();
    // Tier 4 means 4 percent: 1.0 becomes 1.04 below. The gloves stay on for the whole test, so
    // changes in the stat come from the weapon alone.
    ItemModel& gloves = Give("Gloves2", 1, 4);
    ItemModel& pistol = Give("New_Pistol", 1);
    ItemModel& uzi = Give("New_Uzi", 1);
    players->EquipItem(gloves);
    EXPECT_EQ(Stat(StatType::AdditionalAttackSpeed), 1.0);
    players->EquipItem(pistol);
    EXPECT_EQ(player.EquipperInfo.weaponType, Items::WeaponType::Pistol);
    EXPECT_DOUBLE_EQ(Stat(StatType::AdditionalAttackSpeed), 1.04);
    players->UnequipItem(pistol);
    EXPECT_EQ(player.EquipperInfo.weaponType, Items::WeaponType::None);
    EXPECT_EQ(Stat(StatType::AdditionalAttackSpeed), 1.0);
    players->EquipItem(uzi);
    EXPECT_EQ(Stat(StatType::AdditionalAttackSpeed), 1.0) << "the perk is for pistols only";
    // Modifiers without an enabled check are passed over, as they do not depend on the worn
    // weapon.
    for (const auto& modifier : gloves.statModifiers)
        if (modifier->hasEnabledCheck) {
            EXPECT_FALSE(modifier->IsEnabled()) << modifier->name;
        }
}

TEST_F(PlayerModelTest, UnequippingTakesTheModifiersOutAndLogsTheItem) {
    PlayerModel& player = Start();
    ItemModel& pistol = Give("New_Pistol", 4);
    players->EquipItem(pistol);
    // Capture begins after equipping, so only messages from unequipping are counted.
    Tests::LogCapture log;
    players->UnequipItem(pistol);
    EXPECT_EQ(Stat(StatType::Damage), 0.0);
    EXPECT_FALSE(player.slotModels[0]->IsEquipped());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              std::vector<std::string>{"Unequipped - Weapon - " + pistol.uid});
    players->UnequipItem(pistol);  // not worn: nothing happens
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1u);
}

TEST_F(PlayerModelTest, AnItemWhoseStatThePlayerLacksIsRefusedWithoutChangingAnything) {
    // Must happen before Start, which builds the player's stats from this list.
    std::erase_if(statics.baseStats, [](const auto& entry) { return entry.first == StatType::AttackRate; });
    PlayerModel& player = Start();
    ItemModel& pistol = Give("New_Pistol", 3);
    Tests::LogCapture log;
    EXPECT_THROW(player.EquipItem(pistol), std::logic_error);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Stat not found - " +
                                       std::to_string(static_cast<int>(StatType::AttackRate))});
    EXPECT_FALSE(pistol.equipped);
    EXPECT_FALSE(player.slotModels[0]->IsEquipped());
    // The weapon also carries Damage modifiers, and that stat does exist; zero shows that none was
    // left behind by the refused attempt.
    EXPECT_EQ(Stat(StatType::Damage), 0.0);
}

TEST_F(PlayerModelTest, EffectiveHealthDividesByTheChanceToBeHit) {
    // Evasion is based at 1.0, so 1.2 is a 0.2 chance to evade and 0.8 to be hit: 1000 / 0.8 =
    // 1250. Likewise 950 / 0.95 = 1000, and 1.0 leaves health as it is.
    const struct {
        double health, evasion, ehp;
    } cases[] = {{1000.0, 1.2, 1250.0}, {1000.0, 1.0, 1000.0}, {950.0, 1.05, 1000.0}};
    PlayerModel& player = Start();
    for (const auto& c : cases) {
        Core::Detail::StatOf(player.stats, StatType::Health).baseValue = c.health;
        // The base value is written directly, so the stat has to be marked dirty for its value to
        // be worked out again.
        Core::Detail::StatOf(player.stats, StatType::Health).SetDirty();
        Core::Detail::StatOf(player.stats, StatType::EvasionChance).baseValue = c.evasion;
        Core::Detail::StatOf(player.stats, StatType::EvasionChance).SetDirty();
        EXPECT_NEAR(player.GetEffectiveHealth(), c.ehp, 1e-9) << c.health << " " << c.evasion;
    }
}

// DPS = (DoubleShot + 1) x crit factor x Damage x sequential bonus x w / (AttackRate / attack speed).
TEST_F(PlayerModelTest, DpsFollowsTheStatsAndTheWornWeaponsSimulationMultiplier) {
    Base(StatType::DoubleShot, 1.0);
    Base(StatType::CritChance, 50.0);
    Base(StatType::CritMult, 200.0);
    Base(StatType::AttackRate, 2.0);
    Base(StatType::AdditionalAttackSpeed, 2.0);
    Base(StatType::Damage, 10.0);
    PlayerModel& player = Start();
    // A float constant widened to double, which is not quite 0.01. Writing 0.01 here would shift
    // the expected result beyond what EXPECT_DOUBLE_EQ tolerates.
    const double p = 0.01f;
    const double crit = 50.0 * p * (200.0 * p - 1.0) + 1.0;
    // With no weapon the attack rate is 2.0 / 2.0 = 1 and drops out. DoubleShot 1 gives the factor
    // 2 and crit is about 1.5, so the result is about 2 x 1.5 x 10 = 30.
    EXPECT_DOUBLE_EQ(player.GetDps(), 2.0 * crit * 10.0);
    players->EquipItem(Give("New_Shotgun", 2));
    // The shotgun's own modifiers change Damage and the attack rate, so both are read back from
    // the stats; 3.0 is its simulation multiplier.
    const double rate = Core::GetAttackRate(player.stats);
    EXPECT_DOUBLE_EQ(player.GetDps(), 2.0 * crit * Stat(StatType::Damage) * 3.0 / rate);

    // Keys are matched with case: "new_shotgun" gets the fallback 1.0, unlike "New_Shotgun" above.
    const struct {
        const char* key;
        double w;
    } weights[] = {{"Suburb_Dual_Revolver", 3.0}, {"Enemy_Sniper", 1.5}, {"New_Minigun", 1.5},
                   {"Suburb_Scrapsword", 0.92},   {"new_shotgun", 1.0},  {"", 1.0}};
    for (const auto& w : weights)
        EXPECT_EQ(PlayerModel::GetWeaponSimulationDamageMultiplier(w.key), w.w) << w.key;
}

TEST_F(PlayerModelTest, ItemGroupsAreCountedAndSentAtMostOnceInTenMinutes) {
    PlayerModel& player = Start();
    // The two calls add 2 and 3 to the common count, making 5, while the item count rises by one
    // per call, making 2.
    player.IncrementItemGroup("kill", 2);
    player.IncrementItemGroup("kill", 3);
    const auto& group = Record().itemDropGroups->GetOrCreate("kill");
    EXPECT_EQ(group.commonCount->Value(), 5);
    EXPECT_EQ(group.itemCount->Value(), 2);
    EXPECT_TRUE(player.CanSendItemsGroups()) << "never sent counts as long ago";
    // A true answer also records the time of sending, so asking is not free of effects. After 599
    // seconds the answer is still no, at 600 it is yes, and asking again at once gives no.
    clock.AdvanceSeconds(599);
    EXPECT_FALSE(player.CanSendItemsGroups());
    clock.AdvanceSeconds(1);
    EXPECT_TRUE(player.CanSendItemsGroups());
    EXPECT_FALSE(player.CanSendItemsGroups());
}

TEST_F(PlayerModelTest, InitSetsThePlayTimeMarksAndTheInstallDay) {
    // Marks are the next whole unit strictly ahead. 125.5 seconds gives second 126 and minute 3,
    // with 2 full minutes played; 59.0 idle seconds gives second 60, not 59, and minute 1.
    Record().playTime->Value(125.5f);
    Record().playTimeAfk->Value(59.0f);
    // Zero stands for an install time not yet recorded, which Init fills in.
    Record().installTime->Value(0);
    PlayerModel& first = Start();
    EXPECT_EQ(first.nextSecond, 126.0f);
    EXPECT_EQ(first.nextMinute, 3.0);
    EXPECT_EQ(first.nextAfkSecond, 60.0f);
    EXPECT_EQ(first.nextAfkMinute, 1.0);
    EXPECT_EQ(first.Playtime(), 2);
    EXPECT_EQ(first.daysSinceInstall, 0);
    EXPECT_GT(Record().installTime->Value(), 0);
    // One second short of three days, so only 2 full days count. Saving and reloading also shows
    // that the install time is kept; the first model is gone after the reload.
    clock.AdvanceSeconds(3 * 86400 - 1);
    Reload(tree.Save());
    EXPECT_EQ(Start().daysSinceInstall, 2);
}

}  // namespace
}  // namespace Orvane::Features::Inventory

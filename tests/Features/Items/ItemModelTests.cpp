/*
 * Checks how an item model turns a save record, a kind and a balance into stat modifiers, sort
 * order, refunds and upgrades. The Items fixture owns the records and models; a test describes a
 * kind, calls Make and compares the resulting modifiers or numbers with worked values. Modifier
 * values are held in the model, so tests that write a level or tier by hand call UpdateStats
 * before reading them again. The Upgrades fixture adds a wallet, game properties, a user model and
 * an event recorder to the same context, because one upgrade touches all of them. The final test
 * covers freshly created records without a model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemModel.h"
#include "Features/Items/ItemRecords.h"
#include "Features/User/UserRepository.h"
#include "Game/ItemDataModel.h"
#include "Support/LogCapture.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::Items;
using Core::StatModType;
using Core::StatType;

namespace {

// Fields other than key and type keep their defaults, so a test sets just the numbers it is about.
ItemStaticData Kind(std::string key, ItemType type) {
    ItemStaticData kind;
    kind.key = std::move(key);
    kind.type = type;
    return kind;
}

// Records and models of a few items over one balance.
struct Items : testing::Test {
    Core::GameContext ctx;
    ItemBalance balance;
    // Held by pointer so that the references Make hands out survive growth of the vectors. Models
    // are declared after the records and are therefore destroyed first, while the records they
    // were initialised with still exist.
    std::vector<std::unique_ptr<Inventory::ItemDataModel>> records;
    std::vector<std::unique_ptr<ItemModel>> models;

    // The record has to be complete before Init, because Init already computes the modifier values
    // from it: tests read them straight after this call, with no UpdateStats.
    ItemModel& Make(const ItemStaticData& kind, int32_t tier, int32_t level, int32_t rarity = 0) {
        auto& record = *records.emplace_back(std::make_unique<Inventory::ItemDataModel>());
        // The record is already in the vector when its size is read, so the first uid is uid1 and
        // later ones differ within a test.
        record.uid->SetWithoutNotify("uid" + std::to_string(records.size()));
        record.key->SetWithoutNotify(kind.key);
        record.tier->SetWithoutNotify(tier);
        record.level->SetWithoutNotify(level);
        record.rarity->SetWithoutNotify(rarity);
        auto& model = *models.emplace_back(std::make_unique<ItemModel>());
        model.Init(record, kind, balance);
        return model;
    }
};

// Leaves out the value, so that a test can compare the whole list in one go and check the
// interesting values one by one.
struct Row {
    std::string name;
    StatType stat;
    StatModType kind;
};

std::vector<Row> Rows(const ItemModel& item) {
    std::vector<Row> rows;
    for (const auto& m : item.statModifiers)
        rows.push_back({m->name, static_cast<StatType>(m->statType), m->type});
    return rows;
}

// Order counts, not just content. On a size mismatch the ASSERT leaves this helper before the loop
// could read past the shorter list, but it does not end the test that called it.
void ExpectRows(const ItemModel& item, const std::vector<Row>& expected) {
    const std::vector<Row> rows = Rows(item);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].stat, expected[i].stat);
        EXPECT_EQ(rows[i].kind, expected[i].kind);
    }
}

// Stat and type are both needed, since one stat can have a flat and a percent modifier. Returns
// the first match, or null. The pointer goes into the item, so it holds only as long as the model
// keeps that modifier object.
const Core::StatModifier* Find(const ItemModel& item, StatType stat, StatModType kind) {
    for (const auto& m : item.statModifiers)
        if (static_cast<StatType>(m->statType) == stat && m->type == kind)
            return m.get();
    return nullptr;
}

}  // namespace

// Optional weapon numbers get a row only when they count as set. Splash at 0.0005 gives none while
// headshot chance at 0.002 does, and the drop multiplier of -0.5 gets its row too, so a plain
// "greater than zero" check would drop it.
TEST_F(Items, AWeaponHasDamageRateAndTheWeaponNumbersItsDataSets) {
    ItemStaticData pistol = Kind("New_Pistol", ItemType::Weapon);
    pistol.weaponType = WeaponType::Pistol;
    pistol.range = 9;
    pistol.splash = 0.0005f;  // under the threshold
    pistol.headshotChance = 0.002f;
    pistol.additionalDropMultiplier = -0.5f;
    // The braces give unlock tier, stat, type and value.
    pistol.modifiers = {{5, StatType::CritChance, StatModType::Flat, 7}};
    ItemModel& item = Make(pistol, 4, 3);
    ExpectRows(item, {{"Damage", StatType::Damage, StatModType::Flat},
                      {"Damage Mult", StatType::Damage, StatModType::PercentMult},
                      {"Attack Rate", StatType::AttackRate, StatModType::Base},
                      {"AttackRange", StatType::AttackRange, StatModType::Base},
                      {"HeadshotChance", StatType::HeadshotChance, StatModType::Base},
                      {"AdditionalDropMultiplier", StatType::AdditionalDropMultiplier, StatModType::Base},
                      {"CritChance", StatType::CritChance, StatModType::Flat}});
    // Asks the balance with the item's own arguments instead of a literal, so the check survives a
    // change of the damage numbers.
    EXPECT_DOUBLE_EQ(item.statModifiers[0]->value, balance.GetDamage(item.GetArgs()));
    EXPECT_DOUBLE_EQ(item.statModifiers[1]->value, 30);  // pistol above tier 2
    // The f matters: EXPECT_DOUBLE_EQ allows a difference of only a few units in the last place,
    // and 0.9f widened to double is about 2e-8 away from the double 0.9.
    EXPECT_DOUBLE_EQ(item.statModifiers[2]->value, 0.9f);
    EXPECT_DOUBLE_EQ(item.statModifiers[3]->value, 9);
    EXPECT_TRUE(item.statModifiers[5]->ViewAsPercent);
    // The designer's modifier waits for tier 5 and carries the item's source.
    EXPECT_EQ(item.statModifiers[6]->value, 0);
    EXPECT_EQ(item.statModifiers[6]->Info.sourceKey, "ITEM_New_Pistol_NAME");
    EXPECT_EQ(item.statModifiers[0]->Info.sourceKey, "");
    // The quiet write announces nothing, so UpdateStats has to bring the new tier into the values.
    // Tier 5 against unlock tier 5 gives the full 7: reaching the tier is enough.
    item.data->tier->SetWithoutNotify(5);
    item.UpdateStats();
    EXPECT_EQ(item.statModifiers[6]->value, 7);
}

TEST_F(Items, ModifierValuesFollowTheLevel) {
    ItemStaticData bat = Kind("New_BaseballBat", ItemType::Weapon);
    bat.weaponType = WeaponType::Bat;
    ItemModel& item = Make(bat, 2, 1);
    const double level1 = item.statModifiers[0]->value;
    item.data->level->Value(8);
    item.UpdateStats();
    // The first check rules out a balance that ignores the level; the second, with level 8 passed
    // explicitly, shows that the item's own arguments were not stale.
    EXPECT_GT(item.statModifiers[0]->value, level1);
    EXPECT_DOUBLE_EQ(item.statModifiers[0]->value, balance.GetDamage(item.GetArgs(8)));
}

TEST_F(Items, ApparelWithoutATargetHasNoWeaponBasedModifiers) {
    ItemStaticData shirt = Kind("Plain", ItemType::Body);
    ItemModel& item = Make(shirt, 3, 1);
    // Health, Defense and Regen come twice, first flat and then as PercentAdd, and LifeSteal
    // shares one name over two stats, so a name alone does not identify a row. The index checks
    // below rely on this order: 3 is evasion, 4 the drop multiplier and 7 the percent health.
    ExpectRows(item, {{"Health", StatType::Health, StatModType::Flat},
                      {"Regen", StatType::Regen, StatModType::Flat},
                      {"Defense", StatType::Defense, StatModType::Flat},
                      {"Evasion_Items", StatType::EvasionChance, StatModType::PercentAdd},
                      {"DropMultiplier_Items", StatType::AdditionalDropMultiplier, StatModType::Flat},
                      {"LifeSteal", StatType::LifeStealFlat, StatModType::Flat},
                      {"LifeSteal", StatType::LifeStealPercent, StatModType::PercentAdd},
                      {"Health", StatType::Health, StatModType::PercentAdd},
                      {"Damage", StatType::Damage, StatModType::PercentAdd},
                      {"Defense", StatType::Defense, StatModType::PercentAdd},
                      {"Regen", StatType::Regen, StatModType::PercentAdd}});
    EXPECT_EQ(item.statModifiers[3]->UnlockAtTier, 3);
    EXPECT_EQ(item.statModifiers[7]->UnlockAtTier, 2);
    EXPECT_EQ(item.statModifiers[4]->suffix, "%");
}

TEST_F(Items, TargetedPerksCountOnlyWhileTheWearerHoldsTheirWeapon) {
    ItemStaticData gloves = Kind("Gloves2", ItemType::Gloves);
    gloves.modifiersTargetWeaponType = WeaponType::Pistol;
    ItemModel& item = Make(gloves, 4, 1);
    // Rows 2 and 7 are read by index further down, so a row inserted ahead of them has to move
    // those indexes as well as this sum.
    ASSERT_EQ(item.statModifiers.size(), 2u + 8u + 9u);
    const Core::StatModifier* speed = Find(item, StatType::AdditionalAttackSpeed, StatModType::PercentAdd);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->value, 4);  // Gloves2 from rarity 3
    EXPECT_EQ(speed->UnlockAtTier, 3);
    EXPECT_EQ(speed->Info.tagInfo, "PST");
    EXPECT_FALSE(speed->IsEnabled());
    // Nothing but the equipper info changes here. The same modifier object goes on for the pistol
    // and off again for the Uzi without UpdateStats, so UpdateEquipperInfo must not rebuild the
    // list that speed points into.
    item.UpdateEquipperInfo({WeaponType::Pistol});
    EXPECT_TRUE(speed->IsEnabled());
    item.UpdateEquipperInfo({WeaponType::Uzi});
    EXPECT_FALSE(speed->IsEnabled());
    // The weapon-based drop multiplier carries no source.
    const Core::StatModifier& drop = *item.statModifiers[7];
    EXPECT_EQ(drop.name, "DROPMULTIPLIER_ITEMS");
    EXPECT_EQ(drop.Info.sourceKey, "");
    EXPECT_TRUE(drop.ViewAsPercent);

    ItemStaticData wild = Kind("Gloves3", ItemType::Gloves);
    wild.wildCardModifierTarget = true;
    ItemModel& any = Make(wild, 4, 1);
    // Enabled although UpdateEquipperInfo was not called: a wildcard target does not wait for a
    // particular weapon.
    EXPECT_TRUE(any.statModifiers[2]->IsEnabled());
}

TEST_F(Items, BootsAddSpeedBeforeTheDesignersModifiers) {
    ItemStaticData boots = Kind("Sneakers", ItemType::Boots);
    boots.modifiers = {{0, StatType::Speed, StatModType::PercentAdd, 10}};
    ItemModel& item = Make(boots, 2, 1);
    // Refers to the whole list, not to one modifier.
    const auto& last = item.statModifiers;
    // Without this, size() - 2 on a shorter list would wrap around to a huge unsigned index.
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2]->name, "Speed");
    // At tier 2 and level 1 the built-in speed is 10 + 20 = 30. The designer's own Speed row
    // follows it as a separate modifier and is not added into it.
    EXPECT_EQ(last[last.size() - 2]->value, 2 * 5 + 2 * 10);
    EXPECT_EQ(last.back()->name, "Speed");
    EXPECT_EQ(last.back()->type, StatModType::PercentAdd);
    EXPECT_EQ(last.back()->value, 10);
}

// Tier 5 gives 4, which is Legendary. Tiers 0 and -1 would fall below zero and are held at Common,
// and tier 20 would give 19 and is held at 15. The record's own rarity field, which Make leaves at
// 0 here, plays no part.
TEST_F(Items, RarityIsTheTierLessOneWithinZeroToFifteen) {
    EXPECT_EQ(GetRarityFromTier(-1), Inventory::Rarity::Common);
    EXPECT_EQ(static_cast<int32_t>(GetRarityFromTier(20)), 15);
    ItemStaticData hat = Kind("Hat", ItemType::Helmet);
    EXPECT_EQ(Make(hat, 0, 1).RarityFromTier(), Inventory::Rarity::Common);
    EXPECT_EQ(Make(hat, 5, 1).RarityFromTier(), Inventory::Rarity::Legendary);
    EXPECT_EQ(static_cast<int32_t>(Make(hat, 20, 1).RarityFromTier()), 15);
}

// Each neighbouring pair is settled by a different rule. The rare helmet beats the tier 5 weapon
// on rarity 2 over 0, the weapon beats the plain helmet on type alone, that helmet beats helmetT4
// on tier despite level 1 against 30, and helmetT4 beats weaponT4L1 on level although its type
// sorts later.
TEST_F(Items, SortPutsHigherTierThenLevelThenRarityThenLowerTypeFirst) {
    const ItemStaticData weapon = Kind("W", ItemType::Weapon);
    const ItemStaticData helmet = Kind("H", ItemType::Helmet);
    ItemModel& helmetT4 = Make(helmet, 4, 30);
    ItemModel& weaponT4L1 = Make(weapon, 4, 1);
    ItemModel& helmetT5 = Make(helmet, 5, 1, 0);
    ItemModel& weaponT5 = Make(weapon, 5, 1, 0);
    ItemModel& rareHelmetT5 = Make(helmet, 5, 1, 2);
    std::vector<ItemModel*> sorted{&helmetT4, &weaponT4L1, &helmetT5, &weaponT5, &rareHelmetT5};
    std::sort(sorted.begin(), sorted.end(), ItemOrder);
    EXPECT_EQ(sorted, (std::vector<ItemModel*>{&rareHelmetT5, &weaponT5, &helmetT5, &helmetT4, &weaponT4L1}));
    // A comparison used for sorting has to treat an item as equal to itself, never as smaller.
    EXPECT_EQ(weaponT5.CompareTo(weaponT5), 0);
}

TEST_F(Items, RefundsResetAndRecyclingFollowTheLevel) {
    const ItemStaticData weapon = Kind("W", ItemType::Weapon);
    ItemModel& fresh = Make(weapon, 0, 1);
    // With no upgrade paid, the result is an empty list and not null, so callers can read its
    // length without a check.
    std::unique_ptr<GameResources::CostList> none = fresh.GetFull(ctx);
    EXPECT_EQ(none->length, 0);
    // The list goes back to the pool after its last read; nothing may use it from here on.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(none));
    EXPECT_FALSE(fresh.CanBeReset());
    EXPECT_FALSE(fresh.CanBeRecycled());

    ItemModel& raised = Make(weapon, 0, 4);
    std::unique_ptr<GameResources::CostList> full = raised.GetFull(ctx);
    ASSERT_EQ(full->length, 2);
    EXPECT_EQ(full->data[0].key, "SharpeningStone");
    // Level 4 means three paid steps, from levels 1, 2 and 3, at 3 stones times the level: 3 + 6 +
    // 9 = 18. Each step also cost 10 money, which makes the 30 below.
    EXPECT_EQ(full->data[0].value, 3 + 6 + 9);
    EXPECT_EQ(full->data[1].value, 30);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(full));
    raised.Equip();
    EXPECT_TRUE(raised.data->equipped->Value());
    // Being worn does not stand in the way of a reset.
    EXPECT_TRUE(raised.CanBeReset());
    EXPECT_FALSE(raised.CanBeRecycled());

    // The flag signals a change by flipping, so the old value is remembered and only a difference
    // is checked, not a fixed true or false.
    const bool update = raised.data->update->Value();
    raised.Reset();
    EXPECT_EQ(raised.Level(), 1);
    EXPECT_NE(raised.data->update->Value(), update);
    // Reset refreshes the modifiers itself: no UpdateStats is called before this read.
    EXPECT_DOUBLE_EQ(raised.statModifiers[0]->value, 1);  // tier 0: damage is the level
}

TEST_F(Items, NumbersBaseValuesAndFlagsComeFromTheRecordAndTheKind) {
    ItemStaticData kind = Kind("W", ItemType::Weapon);
    kind.num = 2;
    kind.ammunition = 12;
    kind.abilityUnlockTier = 5;
    ItemModel& item = Make(kind, 3, 7);
    // 30000 for tier 3, 10000 for num 2 and 7 for the level make 40007.
    EXPECT_EQ(item.GetNumber(), 3 * 10000 + 2 * 5000 + 7);
    EXPECT_EQ(item.GetBaseValue(StatType::Ammunition), 12);
    // A stat with no base value throws instead of returning 0, so a caller cannot mistake a
    // missing number for a real zero.
    EXPECT_THROW(item.GetBaseValue(StatType::Health), std::out_of_range);
    EXPECT_FALSE(item.AbilityUnlocked());
    // The limit is 30 for this tier 3 item, against 5 for the tier 0 weapon of the upgrade test,
    // so level 7 is still below it.
    EXPECT_EQ(item.GetMaxLevel(), 30);
    EXPECT_FALSE(item.IsMaxLevel());
    // The model mirrors the record's flags.
    item.data->newItem->Value(true);
    EXPECT_TRUE(item.newItem);
    EXPECT_EQ(item.uid, *item.data->uid->Value());
}

TEST_F(Items, ARecordOfAKindTheDataLacksIsLoggedAndLeftInTheSave) {
    Core::KeyBin<ItemStaticData*> kinds;
    ItemStaticData known = Kind("New_Pistol", ItemType::Weapon);
    // Kinds are looked up by the hash of their key, and the bin stores a plain pointer, so known
    // has to outlive it.
    Core::Add(kinds, Core::StringHash(known.key), &known);
    Inventory::ItemDataModel record;
    // Text from the save reaches the log escaped: it cannot start a line of its own or drive a terminal.
    record.uid->SetWithoutNotify("abc\x1b]0;");
    record.key->SetWithoutNotify("Removed_Gun\n[error] forged");
    record.level->SetWithoutNotify(9);

    Tests::LogCapture log;
    EXPECT_EQ(ItemModel::TryCreate(record, kinds, balance), nullptr);
    // The escape byte appears as the four characters \x1b and the line break as \x0a, which keeps
    // the message on one line. The bracketed text stays, but only inside the quoted key.
    EXPECT_EQ(
        log.Texts(Engine::LogLevel::Error),
        std::vector<std::string>{"The item abc\\x1b]0; has the key \"Removed_Gun\\x0a[error] forged\", which "
                                 "no item data has; it is left out of the game and kept in the save"});
    EXPECT_EQ(*record.key->Value(), "Removed_Gun\n[error] forged");
    EXPECT_EQ(record.level->Value(), 9);

    // The same record becomes an item once its key is known, which is why the failed attempt must
    // leave it untouched.
    record.key->SetWithoutNotify("New_Pistol");
    std::unique_ptr<ItemModel> made = ItemModel::TryCreate(record, kinds, balance);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->staticData, &known);
}

namespace {

// Items over a wallet of stones and money and the game properties, for upgrades.
struct Upgrades : Items {
    // An empty data model, handed to the repositories as the root for their data. The roots are
    // declared before the repositories and so outlive them.
    class Root final : public Core::DataModel {};
    Root resourcesRoot;
    Root propertiesRoot;
    GameResources::ResourceStaticDataProvider resourceData;
    GameResources::ResourcesRepository resources;
    GameProperties::GamePropertiesRepository properties;
    User::UserRepository users;
    Tests::FakeAnalyticsPlayerData player;
    // Keeps the parameters of each command instead of sending them. The runner is reached through
    // the context's bin, where SetUp adds it.
    struct Events final : Core::ICommandRunner<Analytics::AnalyticsCommand> {
        std::vector<std::string> sent;
        void Run(Analytics::AnalyticsCommand command, Core::GameContext&) override {
            sent.push_back(command.parameters);
        }
    } events;

    void SetUp() override {
        ctx.Set<Analytics::IAnalyticsPlayerData>(&player);
        Core::Add(ctx.GetBin<Core::ICommandRunner<Analytics::AnalyticsCommand>*>(), &events);
        resourceData.data = {Tests::ResourcesFixture::Resource("Money", "Bucks_icon", false),
                             Tests::ResourcesFixture::Resource("SharpeningStone", "SharpeningStone", false)};
        // GetResult finishes the provider's work on the spot, so the resource data is in the
        // context before the wallet is initialised.
        resourceData.Provide(ctx).GetResult();
        resources.Setup(resourcesRoot);
        resources.Init(ctx);
        properties.Setup(propertiesRoot);
        properties.Init(ctx);
        ctx.Set<GameProperties::GamePropertiesRepository>(&properties);
        users.model = std::make_unique<User::UserModel>();
        ctx.Set<User::UserRepository>(&users);
    }
    // Runs before any member is destroyed, so the property models are disposed while the
    // repository and its root still exist.
    void TearDown() override { Core::Dispose(ctx.GetKeyBin<GameProperties::GamePropertyModel*>()); }

    void Give(const char* key, double amount) { GameResources::Add(resources, {key, amount}); }
};

}  // namespace

TEST_F(Upgrades, AnUpgradePaysTheLevelsPriceRaisesTheLevelAndCountsIt) {
    const ItemStaticData weapon = Kind("W", ItemType::Weapon);
    ItemModel& item = Make(weapon, 0, 2);  // tier 0: 3 x level stones and 10 money
    // The wallet is still empty. The refused attempt must leave the level at 2 and send no event,
    // which the single event counted below confirms.
    EXPECT_FALSE(item.CanUpgrade(ctx, false, false));
    EXPECT_FALSE(item.TryUpgrade(ctx, false));
    EXPECT_EQ(item.Level(), 2);

    Give("SharpeningStone", 20);
    Give("Money", 100);
    ASSERT_TRUE(item.TryUpgrade(ctx, false));
    EXPECT_EQ(item.Level(), 3);
    // The price goes by the level being left: 3 x 2 = 6 stones, not the 9 of level 3.
    EXPECT_EQ(resources.ModelOf("SharpeningStone").Amount(), 20 - 6);
    EXPECT_EQ(resources.ModelOf("Money").Amount(), 90);
    EXPECT_EQ(properties.GetValue(GameProperties::GamePropertiesVars::ItemLevelUpsCount), 1);
    EXPECT_EQ(users.model->upgradeActivityLastMinute, 1);
    EXPECT_DOUBLE_EQ(item.statModifiers[0]->value, 3);
    ASSERT_EQ(events.sent.size(), 1u);
    EXPECT_NE(events.sent[0].find("\"Weapon\""), std::string::npos) << events.sent[0];
    EXPECT_NE(events.sent[0].find("lvl_3"), std::string::npos) << events.sent[0];

    // Up to the maximum level 5 while the wallet lasts: levels 3 and 4 cost 9 and 12 stones.
    Give("SharpeningStone", 7);
    // The 14 stones left plus 7 make 21, exactly 9 + 12, so the wallet runs out just as level 5 is
    // reached. The two steps take 20 of the 90 money.
    item.TryUpgradeMax(ctx);
    EXPECT_EQ(item.Level(), 5);
    EXPECT_EQ(resources.ModelOf("SharpeningStone").Amount(), 0);
    EXPECT_TRUE(item.IsMaxLevel());
    EXPECT_FALSE(item.CanUpgrade(ctx, false, false));
    // One from the single upgrade and two from TryUpgradeMax: levels are counted, not calls.
    EXPECT_EQ(properties.GetValue(GameProperties::GamePropertiesVars::ItemLevelUpsCount), 3);
    EXPECT_EQ(users.model->upgradeActivityLastMinute, 3);
}

// The first record is read again after the second was created, so a record must keep its address
// while the list grows.
TEST(ItemRecords, ANewRecordHasAFreshUidOf32LowercaseHexDigitsAndLevelOne) {
    Inventory::ItemsDataModel items;
    Inventory::ItemDataModel& first = Create(items, "New_Pistol");
    Inventory::ItemDataModel& second = Create(items, "Hat");
    ASSERT_EQ(items.values.length, 2);
    EXPECT_EQ(*first.key->Value(), "New_Pistol");
    EXPECT_EQ(first.level->Value(), 1);
    for (const Inventory::ItemDataModel* item : {&first, &second}) {
        const std::string uid = *item->uid->Value();
        EXPECT_EQ(uid.size(), 32u);
        EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), std::string::npos) << uid;
    }
    EXPECT_NE(*first.uid->Value(), *second.uid->Value());
}

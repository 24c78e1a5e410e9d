/*
 * Checks weapon modifications from config lookup to reward: the published configs, new save
 * records, damage and rarity modifiers, upgrade prices, sorting, fitting into slots and the
 * rewards that create mods. The fixture needs no booted game. It fills a bare context with a
 * one-resource wallet and the provider's configs, then registers itself as the mod owner, so that
 * a reward applied to the context calls back into the fixture. A model made there is tied to a
 * record in the save list, and the tests read model and record after a change to see that they
 * agree. Set-up order matters: slots look their configs up in the context, so the provider must
 * have run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourceStaticData.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/WeaponModReward.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Features/WeaponMods/IWeaponModOwner.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Features/WeaponMods/WeaponModSlotConfigProvider.h"
#include "Game/UI/RewardProcesses.h"
#include "Support/LogCapture.h"

using namespace Orvane;
using namespace Orvane::Features;
using namespace Orvane::Features::WeaponMods;
using Core::StatType;
using Inventory::Rarity;

namespace {

// Modifications over the provider's configs and a wallet that holds "HeistToken"; also the player's
// side of the rewards: it creates records and models, and fits them into slots of their type.
struct Mods : testing::Test, IWeaponModOwner {
    class Root final : public Core::DataModel {};
    // Declared before the wallet, the provider and the models, so it is destroyed after them.
    Core::GameContext ctx;
    Root walletRoot;
    GameResources::ResourceStaticDataProvider resourceData;
    GameResources::ResourcesRepository wallet;
    WeaponModSlotConfigProvider provider;
    WeaponModsData recordList;
    WeaponModsData* records = &recordList;
    // The vectors hold pointers rather than objects because the addresses must survive growth: a
    // slot is initialised with the address of its record, and tests keep the reference from one
    // Make call across later ones.
    std::vector<std::unique_ptr<WeaponModSlotData>> slotRecords;
    std::vector<std::unique_ptr<WeaponModModel>> models;
    std::vector<std::unique_ptr<WeaponModSlotModel>> slots;

    void SetUp() override {
        // Upgrades are paid in HeistToken alone, so this one resource is all the wallet has to
        // know.
        resourceData.data = {Tests::ResourcesFixture::Resource("HeistToken", "HeistToken", false)};
        resourceData.Provide(ctx).GetResult();
        wallet.Setup(walletRoot);
        wallet.Init(ctx);
        provider.Provide(ctx).GetResult();
        // Slots are built in the order of the config table, and tests rely on the positions:
        // slots[1] takes magazines and slots[2] takes scopes.
        for (const WeaponModSlotConfig& config : WeaponModSlotConfigs()) {
            auto& record = *slotRecords.emplace_back(std::make_unique<WeaponModSlotData>());
            auto& slot = *slots.emplace_back(std::make_unique<WeaponModSlotModel>());
            slot.Init(&record, Config<WeaponModSlotConfig>(config.key), nullptr);
        }
        // Rewards find their owner through this entry; Apply then ends up in CreateWeaponMod and
        // EquipWeaponMod below.
        ctx.Set<IWeaponModOwner>(this);
    }
    // One test disposes the provider itself before this runs, so Dispose has to tolerate a second
    // call on the same context.
    void TearDown() override { provider.Dispose(ctx); }

    template <class T>
    T* Config(const std::string& key) {
        // Starts as null and stays null when the hashed key is not in the bin, so a caller can
        // tell an unknown or withdrawn config from a present one.
        T* config = nullptr;
        Core::TryGet(ctx.GetKeyBin<T*>(), Core::StringHash(key), config);
        return config;
    }

    // Creates a record in the save list and a model over it. The level is not checked against the
    // limit of the rarity: the damage test asks for a Common mod at level 200 although Common
    // stops at 10.
    WeaponModModel& Make(const std::string& key, Rarity rarity, int32_t level) {
        WeaponModConfig* config = Config<WeaponModConfig>(key);
        // Checked before Create, so an unknown key throws without leaving a record behind in the
        // save list.
        if (config == nullptr)
            throw std::out_of_range(key);
        WeaponModData& record = Create(*records, key);
        // Create leaves the record at level one. Rarity and level are overwritten before Init, so
        // that the model and its modifiers are built from the final values.
        record.rarity->Value(static_cast<int32_t>(rarity));
        record.level->Value(level);
        auto& model = *models.emplace_back(std::make_unique<WeaponModModel>());
        // The balance is in the context only between the provider's Provide and Dispose, so models
        // have to be made in that span.
        model.Init(&record, config, ctx.Get<WeaponModBalance>());
        return model;
    }

    WeaponModModel& CreateWeaponMod(std::string_view key, Rarity rarity, int32_t level) override {
        return Make(std::string(key), rarity, level);
    }
    // The four slots have four different types, so at most one of them matches; a mod whose type
    // matches none stays unfitted.
    void EquipWeaponMod(WeaponModModel& mod) override {
        for (auto& slot : slots)
            if (slot->type == mod.type)
                slot->Equip(mod);
    }
};

}  // namespace

TEST_F(Mods, TheProviderPublishesTheBalanceTwelveKindsAndFourSlotsByKey) {
    // Compares addresses: the context holds the provider's own balance, not a copy of it.
    EXPECT_EQ(ctx.Find<WeaponModBalance>(), &provider.balance);
    ASSERT_EQ(WeaponModKeys::GetNames().size(), 12u);
    for (std::string_view key : WeaponModKeys::GetNames()) {
        SCOPED_TRACE(key);
        WeaponModConfig* config = Config<WeaponModConfig>(std::string(key));
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->key, key);
    }
    // The icon key and the display name are data of their own and cannot be derived from the
    // config key.
    EXPECT_EQ(Config<WeaponModConfig>("Magazine_2")->iconKey, "Clip_2");
    EXPECT_EQ(Config<WeaponModConfig>("Magazine_2")->name, "Short Mag");
    const char* slotKeys[] = {"Attachment1", "Attachment2", "Attachment3", "Attachment4"};
    const WeaponModType slotTypes[] = {WeaponModType::Barrel, WeaponModType::Magazine, WeaponModType::Scope,
                                       WeaponModType::Handle};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Config<WeaponModSlotConfig>(slotKeys[i])->type, slotTypes[i]) << slotKeys[i];

    // Withdrawal has to cover both kinds of entry, the configs in the key bins and the balance
    // itself.
    provider.Dispose(ctx);
    EXPECT_EQ(Config<WeaponModConfig>("Scope_1"), nullptr) << "withdrawn with the provider";
    EXPECT_EQ(ctx.Find<WeaponModBalance>(), nullptr);
}

TEST_F(Mods, ANewRecordHasAGuidTheKeyAndLevelOne) {
    const WeaponModData& a = Create(*records, "Scope_1");
    const WeaponModData& b = Create(*records, "Scope_1");
    const std::string uid = a.uid->Value().value_or("");
    EXPECT_EQ(uid.size(), 32u);
    // Together with the length check this asks for 32 lower-case hex digits without dashes.
    // Decimal digits are never upper case, so the second condition rejects only A to F.
    EXPECT_TRUE(std::all_of(uid.begin(), uid.end(), [](char c) {
        return std::isxdigit(c) && !std::isupper(c);
    })) << uid;
    // Two records of the same key must still differ in their ids, since a slot remembers its mod
    // by id alone.
    EXPECT_NE(a.uid->Value(), b.uid->Value());
    EXPECT_EQ(a.key->Value(), "Scope_1");
    EXPECT_EQ(a.level->Value(), 1);
    EXPECT_EQ(records->values.length, 2);
}

TEST_F(Mods, FlatDamageFollowsTheLevelAndTheRarityMultipliesOneStat) {
    // Flat damage grows with the power 1.5 of level / 200. At level 1 that is 0.005^1.5, about
    // 0.000354, times 3000, about 1.06; at level 200 the ratio is 1 and the damage is the full
    // 3000.
    const double levelOne = 3000.0 * std::pow(1.0 / 200.0, 1.5);
    ASSERT_NEAR(levelOne, 1.06, 0.005);
    struct Case {
        const char* key;
        Rarity rarity;
        int32_t level;
        double damage;
        StatType multiplied;
        double factor;
    };
    // The cases at level 1 expect the curve's value passed through CircleNumber, and those at
    // level 200 expect 3000 flat. Magazine_3 multiplies Damage, the stat its flat modifier also
    // adds to, so the two modifiers are told apart by position and name, not by stat.
    const Case cases[] = {
        {"Magazine_2", Rarity::Rare, 1, Core::FloatExtension::CircleNumber(levelOne), StatType::AttackRate,
         0.85},
        {"Scope_2", Rarity::Common, 200, 3000.0, StatType::AttackRange, 1.05},
        {"Silencer_2", Rarity::Epic, 200, 3000.0, StatType::CritMult, 1.20},
        {"Handle_2", Rarity::Immortal, 1, Core::FloatExtension::CircleNumber(levelOne), StatType::Speed,
         1.35},
        {"Magazine_3", Rarity::Uncommon, 1, Core::FloatExtension::CircleNumber(levelOne), StatType::Damage,
         1.10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WeaponModModel& mod = Make(c.key, c.rarity, c.level);
        // Must stop the test on failure, because both entries are indexed below: the flat damage
        // comes first, the rarity's multiplier second.
        ASSERT_EQ(mod.statModifiers.size(), 2u);
        EXPECT_EQ(mod.statModifiers[0]->name, "Weapon");
        EXPECT_EQ(mod.statModifiers[0]->statType, static_cast<int32_t>(StatType::Damage));
        EXPECT_DOUBLE_EQ(mod.statModifiers[0]->value, c.damage);
        EXPECT_EQ(mod.statModifiers[1]->name, "Items");
        EXPECT_EQ(mod.statModifiers[1]->statType, static_cast<int32_t>(c.multiplied));
        // With a base of 1 the resulting value is the multiplier itself, for example 0.85 for the
        // Rare Magazine_2.
        Core::Stat stat("probe", 1.0);
        stat.AddModifier(mod.statModifiers[1].get());
        EXPECT_NEAR(stat.Value(), c.factor, 1e-9);
    }
}

TEST_F(Mods, MaxLevelsGoByRarityAndAnUnknownRarityNeverRises) {
    // Indexed by the rarity's number, from 0 to 6. Numbers outside that range give a limit of 0,
    // which a mod at level one has already passed.
    const int32_t expected[] = {10, 20, 40, 60, 100, 150, 200};
    for (int32_t rarity = 0; rarity < 7; ++rarity)
        EXPECT_EQ(WeaponModBalance::GetMaxLevel(rarity), expected[rarity]) << rarity;
    EXPECT_EQ(WeaponModBalance::GetMaxLevel(-1), 0);
    EXPECT_EQ(WeaponModBalance::GetMaxLevel(7), 0);

    // Fills the wallet far beyond the price, so that a refused upgrade can only come from the
    // level limit.
    GameResources::Add(wallet, {"HeistToken", 1e9});
    WeaponModModel& ancient = Make("Scope_1", Rarity::Ancient, 1);
    EXPECT_TRUE(ancient.IsMaxLevel());
    EXPECT_FALSE(ancient.TryUpgrade(ctx));
    WeaponModModel& common = Make("Scope_1", Rarity::Common, 10);
    EXPECT_FALSE(common.TryUpgrade(ctx)) << "at its max level";
    EXPECT_EQ(common.Level(), 10);
}

TEST_F(Mods, ThePriceCurveOfTwoHundredLevelsSumsToTheFortyStepCurve) {
    // The reference total is the sum of (i / 40)^1.305 * 125000 over 40 steps, roughly 2.23
    // million. The 200 single-level prices have to add up to it within one percent.
    double target = 0.0;
    for (int i = 1; i <= 40; ++i)
        target += std::pow(static_cast<float>(i) / 40.0f, 1.305) * 125000.0;
    double sum = 0.0;
    double last = 0.0;
    for (int32_t level = 0; level < 200; ++level) {
        const double amount = WeaponModBalance::UpgradeAmount(level);
        // Equal neighbours are allowed, because rounding can give two successive levels the same
        // price. As last starts at 0, this also rules out a negative first price.
        EXPECT_GE(amount, last) << level;
        last = amount;
        sum += amount;
    }
    EXPECT_EQ(WeaponModBalance::UpgradeAmount(0), 25.0);
    EXPECT_NEAR(sum / target, 1.0, 0.01) << "rounding aside";
    // The first argument picks the price, which equals UpgradeAmount of the same level; the second
    // does not change the amount here.
    std::unique_ptr<GameResources::CostList> cost = provider.balance.GetUpgradeCost(5, 3);
    ASSERT_EQ(cost->length, 1);
    EXPECT_EQ(cost->data[0].key, "HeistToken");
    EXPECT_EQ(cost->data[0].value, WeaponModBalance::UpgradeAmount(5));
    // The list goes back to its pool by move, so cost is empty afterwards and must not be read
    // again.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

TEST_F(Mods, AnUpgradePaysItsLevelsPriceAndTheSellCostRefundsWhatUpgradesCost) {
    WeaponModModel& mod = Make("Handle_1", Rarity::Rare, 1);
    const double first = WeaponModBalance::UpgradeAmount(1);
    const double second = WeaponModBalance::UpgradeAmount(2);
    // One token less than two upgrades cost. The first one succeeds and leaves second - 1, so the
    // next must fail by a single token.
    GameResources::Add(wallet, {"HeistToken", first + second - 1});
    EXPECT_EQ(mod.GetSellCost(), 0.0);

    ASSERT_TRUE(mod.TryUpgrade(ctx));
    EXPECT_EQ(mod.Level(), 2);
    EXPECT_EQ(mod.data->level->Value(), 2);
    // An upgrade also recomputes the flat damage modifier; raising only the level would leave the
    // old damage in force.
    EXPECT_DOUBLE_EQ(mod.statModifiers[0]->value, provider.balance.GetDamage("Handle_1", 2, 2));
    EXPECT_EQ(wallet.ModelOf("HeistToken").Amount(), second - 1);
    // The refund at level 2 is the price of the step from 1 to 2. At level one nothing has been
    // spent, so it was 0 above.
    EXPECT_EQ(mod.GetSellCost(), first);

    EXPECT_FALSE(mod.CanUpgrade(ctx, false, false)) << "one token short";
    // A refused upgrade must change neither the level nor the wallet, so no part of the price is
    // taken.
    EXPECT_FALSE(mod.TryUpgrade(ctx));
    EXPECT_EQ(mod.Level(), 2);
    EXPECT_EQ(wallet.ModelOf("HeistToken").Amount(), second - 1);
}

TEST_F(Mods, ModsSortByRarityThenKeyThenLevel) {
    Make("Scope_1", Rarity::Common, 5);
    Make("Handle_1", Rarity::Common, 1);
    Make("Scope_1", Rarity::Common, 9);
    Make("Silencer_1", Rarity::Epic, 1);
    std::vector<const WeaponModModel*> order;
    for (const auto& m : models)
        order.push_back(m.get());
    // A negative CompareTo puts a first. The comparison must stay strict: with <= equal mods would
    // each precede the other, which std::sort does not allow.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
    std::vector<std::string> seen;
    for (const WeaponModModel* m : order)
        seen.push_back(m->Key() + "/" + std::to_string(m->Level()));
    // Higher rarity comes first, then keys in alphabetical order, then the higher level: Scope_1
    // at 9 stands before Scope_1 at 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"Silencer_1/1", "Handle_1/1", "Scope_1/9", "Scope_1/5"}));
}

TEST_F(Mods, ASlotFitsAModAndTakingItOutKeepsItsId) {
    WeaponModModel& mod = Make("Magazine_1", Rarity::Common, 1);
    WeaponModSlotModel& slot = *slots[1];
    ASSERT_EQ(slot.type, static_cast<int32_t>(WeaponModType::Magazine));
    slot.Equip(mod);
    // Fitting writes four places that must agree: the record and the model of the slot, and the
    // record and the model of the mod.
    EXPECT_TRUE(slot.data->equipped->Value());
    EXPECT_EQ(slot.data->modId->Value(), mod.uid);
    EXPECT_TRUE(slot.equipped);
    EXPECT_EQ(slot.modId, mod.uid);
    EXPECT_TRUE(mod.data->equipped->Value());
    EXPECT_TRUE(mod.equipped);

    slot.Unequip(mod);
    EXPECT_FALSE(slot.data->equipped->Value());
    EXPECT_FALSE(mod.data->equipped->Value());
    EXPECT_FALSE(mod.equipped);
    // The id outlives the removal, so whether a slot is filled is told by its equipped flag and
    // not by the presence of an id.
    EXPECT_EQ(slot.data->modId->Value(), mod.uid);
}

TEST_F(Mods, AModRewardTakesItsConfigsLooksAndCreatesFitsAndBadges) {
    GameReward::WeaponModReward reward;
    reward.key = "Scope_3";
    reward.rarity = Rarity::Epic;
    reward.level = 4;
    reward.equip = true;
    // Name and icon come from the config of the key, so the key has to be set before Construct.
    reward.Construct(ctx);
    EXPECT_EQ(reward.name, "Laser Sight");
    EXPECT_EQ(reward.Icon(), "Scope_3");

    reward.Apply(ctx);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->Key(), "Scope_3");
    EXPECT_EQ(models[0]->RarityValue(), 3);
    EXPECT_EQ(models[0]->Level(), 4);
    EXPECT_TRUE(models[0]->equipped);
    EXPECT_EQ(slots[2]->modId, models[0]->uid);
    ASSERT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.length, 1);
    EXPECT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.data[0].key, 2);

    // The silent path still creates the mod but skips fitting, even though equip is set, and adds
    // no second notification.
    reward.ApplySilent(ctx);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_FALSE(models[1]->equipped);
    EXPECT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.length, 1);

    reward.ShowIfUnique(ctx);
    ASSERT_EQ(ctx.GetBin<UI::RewardProcess>().elems.length, 1);
    EXPECT_EQ(ctx.GetBin<UI::RewardProcess>().elems.data[0].reward->Key(), "Scope_3");
    // Nothing in this test runs the queued process, so it is disposed of here by hand.
    Core::Dispose(ctx.GetBin<UI::RewardProcess>());

    GameReward::WeaponModReward unknown;
    unknown.key = "Bayonet_1";
    // An unknown key already fails while the reward is constructed, before it could create a
    // record.
    EXPECT_THROW(unknown.Construct(ctx), std::out_of_range);
}

TEST_F(Mods, ARandomBoxExpandsIntoLevelOneModsOfItsRarityAndGrantsNothingItself) {
    GameReward::RandomWeaponModReward box;
    box.rarity = Rarity::Legendary;
    box.Construct(ctx);
    EXPECT_EQ(box.Icon(), "Attachment_Box");
    // The box only describes what it expands into; the mods are granted by the rewards that
    // GetRewards returns.
    box.Apply(ctx);
    box.ApplySilent(ctx);
    EXPECT_TRUE(models.empty());

    struct Case {
        int32_t min, max;
    };
    // Covers a fixed count and a true range. Both bounds are inclusive, so 1..3 has to yield 1, 2
    // and 3.
    for (const Case c : {Case{2, 2}, Case{1, 3}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        box.min = c.min;
        box.max = c.max;
        std::set<int32_t> counts;
        // The draws are random. If the three counts of 1..3 are equally likely, 60 draws miss a
        // given one with a chance of (2/3)^60, about 3 in 100 billion.
        for (int draw = 0; draw < 60; ++draw) {
            std::unique_ptr<GameReward::RewardList> rewards = box.GetRewards();
            counts.insert(rewards->length);
            for (int32_t i = 0; i < rewards->length; ++i) {
                auto* mod = dynamic_cast<GameReward::WeaponModReward*>(rewards->data[i].get());
                ASSERT_NE(mod, nullptr);
                EXPECT_EQ(mod->level, 1);
                EXPECT_FALSE(mod->equip);
                EXPECT_EQ(mod->rarity, Rarity::Legendary);
                EXPECT_NE(Config<WeaponModConfig>(mod->key), nullptr) << mod->key;
            }
            Core::ListPool<GameReward::Reward>::Release(std::move(rewards));
        }
        // The set is sorted, so its first and last elements are the smallest and largest counts
        // drawn.
        EXPECT_EQ(*counts.begin(), c.min);
        EXPECT_EQ(*counts.rbegin(), c.max);
    }
}

TEST_F(Mods, ASavedModOfAnUnknownKeyIsLoggedEscapedAndLeftInTheSave) {
    Tests::LogCapture log;
    // The save is a file anyone can edit: its text must not forge a log line or reach a terminal raw.
    WeaponModData& record = Create(*records, "Bayonet_1\n[error] forged\x1b[2J");
    // The id comes from the save just like the key, so the message has to escape both.
    record.uid->Value("u\r\n[error] id");
    record.level->Value(7);
    EXPECT_EQ(WeaponModModel::TryCreate(record, ctx.GetKeyBin<WeaponModConfig*>(), provider.balance),
              nullptr);
    // Control characters appear as \x and two hex digits: the line feed as \x0a, the carriage
    // return as \x0d and the escape character as \x1b. Printable text such as the brackets stays
    // as it is.
    EXPECT_EQ(
        log.Texts(Engine::LogLevel::Error),
        std::vector<std::string>{"The weapon modification u\\x0d\\x0a[error] id has the key "
                                 "\"Bayonet_1\\x0a[error] forged\\x1b[2J\", which no modification config "
                                 "has; it is left out of the game and kept in the save"});
    // The record survives with its level, so leaving the mod out of the game costs the player
    // nothing in the save.
    EXPECT_EQ(records->values.length, 1);
    EXPECT_EQ(record.level->Value(), 7);

    WeaponModData& known = Create(*records, "Handle_3");
    std::unique_ptr<WeaponModModel> made =
        WeaponModModel::TryCreate(known, ctx.GetKeyBin<WeaponModConfig*>(), provider.balance);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Key(), "Handle_3");
    EXPECT_EQ(made->uid, known.uid->Value());
}

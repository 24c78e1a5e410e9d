/*
 * These tests load a small JSON spawn table and check what the repository makes of it: configs in
 * the provider, models in the context's bins and nodes in the save tree. The fixture loads the
 * table before each test, and the test calls Start itself, so it can look at the configs first.
 * Later tests move the fixture's UTC clock and restart, or rebuild a repository from saved bytes,
 * to see which counters survive. The models and the save nodes share their counters, so a kill
 * written through the save tree is read back through the model.
 */
#include "Features/Location/Temporary/TemporaryLocationRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/Character/IRespawn.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Location/LocationFixture.h"
#include "Game/CheatVariables.h"
#include "Game/IOnScreen.h"
#include "Support/MsgPack.h"

namespace Orvane::Features::Location {
namespace {

using Enemies::EnemySpawnModel;

// The table sets traps on purpose. "Punk" claims district 7 although its district has "i" 1, and
// it lists guards while hasGuards is false. One record is skipped, which leaves three spawners
// over two districts.
constexpr const char* Spawns = R"([
    {"key": "Downtown", "i": 1, "enemySpawnsData": [
        {"key": "Punk", "amount": 3, "hp": 60, "cooldown": 30, "district": 7, "weaponTier": 3, "hasGuards": false,
         "guardingSpawners": ["Dummy"]},
        {"key": "Skipped", "skip": true},
        {"key": "Punk_boss", "amount": 1, "hp": 600, "cooldown": 300, "showTimer": true, "boss": true, "hasGuards": true,
         "guardingSpawners": ["Punk"]}
    ]},
    {"key": "Farm", "i": 2, "enemySpawnsData": [{"key": "Dummy", "amount": 1, "cooldown": 5}]}
])";

// Keys come back in stored order, so comparing the result with a vector checks the order as well
// as the names. The object must be a map, because its type is not tested here.
std::vector<std::string> MapKeys(const msgpack::object& map) {
    std::vector<std::string> keys;
    for (uint32_t i = 0; i < map.via.map.size; ++i)
        keys.push_back(map.via.map.ptr[i].key.as<std::string>());
    return keys;
}

// The returned reference points into the unpacked data, so the object_handle must outlive it. An
// absent key throws, which fails the test with the key's name.
const msgpack::object& Child(const msgpack::object& map, const std::string& key) {
    for (uint32_t i = 0; i < map.via.map.size; ++i)
        if (map.via.map.ptr[i].key.as<std::string>() == key)
            return map.via.map.ptr[i].val;
    throw std::out_of_range(key);
}

class TemporaryLocationRepositoryTest : public Tests::LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        Load(Spawns);
    }

    // The bin is keyed by the hash of the spawner's key. The pointer starts as null and is
    // returned that way when nothing is found, so test for null before using a key that may be
    // absent.
    EnemySpawnModel* Spawn(const std::string& key) {
        EnemySpawnModel* model = nullptr;
        Core::TryGet(ctx.GetKeyBin<EnemySpawnModel*>(), Core::StringHash(key), model);
        return model;
    }

    // Kills of today written into every saved spawner.
    void KillOnceEach() {
        // The loop variable is a copy of the entry, but dayKillCount is reached through a pointer,
        // so the write lands in the save node itself. Each call adds one to the present value.
        for (auto [key, saved] : repository->locationDataModel->spawns->values())
            saved.dayKillCount->SetWithoutNotify(saved.dayKillCount->Value() + 1);
    }

    // Use this only for a key that has a model, since the result of Spawn is dereferenced
    // unchecked.
    int32_t DayKills(const std::string& key) { return Spawn(key)->data->dayKillCount->Value(); }
};

TEST_F(TemporaryLocationRepositoryTest, EverySpawnRecordNotSkippedBecomesAConfigAModelAndASaveNodeInOrder) {
    ASSERT_EQ(provider.spawns.size(), 3u);
    EXPECT_EQ(provider.spawns[0].key, "Punk");
    EXPECT_EQ(provider.spawns[1].key, "Punk_boss");
    EXPECT_EQ(provider.spawns[2].key, "Dummy");
    // The district comes from the district that lists the record; guards only with hasGuards; the
    // weapon tier is not carried over; only "Dummy" is a training dummy.
    EXPECT_EQ(provider.spawns[0].district, 1);
    EXPECT_EQ(provider.spawns[2].district, 2);
    EXPECT_TRUE(provider.spawns[0].guardingSpawners.empty());
    EXPECT_EQ(provider.spawns[1].guardingSpawners, std::vector<std::string>{"Punk"});
    EXPECT_EQ(provider.spawns[0].weaponTier, 0);
    EXPECT_TRUE(provider.spawns[2].isDummy);
    EXPECT_FALSE(provider.spawns[1].isDummy);

    Start();
    EXPECT_EQ(ctx.GetKeyBin<EnemySpawnModel*>().iteration.length, 3);
    EXPECT_EQ(Spawn("Skipped"), nullptr);
    EXPECT_FALSE(repository->locationDataModel->spawns->ContainsKey("Skipped"));
    EXPECT_TRUE(repository->locationDataModel->spawns->ContainsKey("Dummy"));
    // The model keeps the address of the config inside the provider's vector, not a copy. Growing
    // or reassigning that vector while models live would leave them with dangling pointers.
    EXPECT_EQ(Spawn("Punk")->staticData, &provider.spawns[0]);
    EXPECT_DOUBLE_EQ(Spawn("Punk")->Health, 60.0);

    // Only spawners with a timer are tested for being on screen.
    const Core::Bin<::Orvane::Camera::IOnScreen*>& onScreen = ctx.GetBin<::Orvane::Camera::IOnScreen*>();
    // The length is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(onScreen.elems.length, 1);
    EXPECT_EQ(onScreen.elems.data[0], Spawn("Punk_boss"));
    // The city's first spawn point is a respawn point.
    ASSERT_EQ(ctx.GetBin<Character::IRespawn*>().elems.length, 1);
    EXPECT_EQ(ctx.GetBin<Character::IRespawn*>().elems.data[0]->Position(), Engine::Vector3(1, 0, 2));
}

TEST_F(TemporaryLocationRepositoryTest, TheSaveHoldsTheLocationsNodesWithOneSpawnEntryPerSpawner) {
    Start();
    const std::vector<uint8_t> bytes = tree.Save();
    // The handle owns the memory that location and spawns refer to, so it is kept as a named local
    // until the end of the test.
    const msgpack::object_handle root =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const msgpack::object& location = Child(Child(root.get(), "main"), "locationDataModel");
    // "weaponDrops" holds the weapon pick-ups already taken, so that none grants twice.
    EXPECT_EQ(MapKeys(location), (std::vector<std::string>{"businesses", "trainings", "quests", "spawns",
                                                           "last_startup_date", "weaponDrops"}));
    const msgpack::object& spawns = Child(location, "spawns");
    // Saved entries follow the order of the spawn table across districts, and the comparison fails
    // if a key is added, renamed or moved.
    EXPECT_EQ(MapKeys(spawns), (std::vector<std::string>{"Punk", "Punk_boss", "Dummy"}));
    EXPECT_EQ(MapKeys(Child(spawns, "Punk")), (std::vector<std::string>{"amount", "lastSpawn", "killCount"}));
    // The date is saved as the tick count of the day's start, without the time of day.
    EXPECT_EQ(Child(location, "last_startup_date").as<int64_t>(),
              Engine::DateTime::FromCivil(2026, 3, 1).ticks);
}

TEST_F(TemporaryLocationRepositoryTest, OnlyTheBossOfTheFirstDistrictGetsTheBatAsResourceAndAsItem) {
    Start();
    // "Punk" is in the same district but is not a boss, so being in district 1 is not enough to
    // get the drops.
    EXPECT_TRUE(Spawn("Punk")->specialDrops.empty());
    const std::vector<GameReward::RewardConfig>& drops = Spawn("Punk_boss")->specialDrops;
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].Type, GameReward::RewardType::Resource);
    EXPECT_EQ(drops[0].CurrencyKey, "New_BaseballBat");
    EXPECT_EQ(drops[0].Icon, "New_BaseballBat");
    EXPECT_DOUBLE_EQ(drops[0].Amount, 1.0);
    EXPECT_EQ(drops[1].Type, GameReward::RewardType::Item);
    EXPECT_EQ(drops[1].ItemKey, "New_BaseballBat");
    EXPECT_EQ(drops[1].ItemDistrict, 1);
    EXPECT_EQ(drops[1].ItemLevel, 1);
    EXPECT_EQ(drops[1].Rarity, Inventory::Rarity::Common);
    EXPECT_EQ(drops[1].Icon, "New_BaseballBat");
    EXPECT_EQ(drops[1].sourceKey, "boss_drop");
    EXPECT_DOUBLE_EQ(drops[1].Amount, 1.0);

    // Building the rewards must give one entry for each of the two configs checked above.
    GameReward::RewardList built(2);
    Spawn("Punk_boss")->GetSpecialDrops(ctx, built);
    EXPECT_EQ(built.length, 2);
}

TEST_F(TemporaryLocationRepositoryTest, DayKillsAreClearedOnlyOnTheFirstStartOfANewUtcDay) {
    Start();
    const int64_t today = Engine::DateTime::FromCivil(2026, 3, 1).ticks;
    EXPECT_EQ(repository->locationDataModel->last_startup_date->Value(), today) << "a new game stores today";

    // Every counter goes from 0 to 1 here. Without this step a wrong reset on the same day would
    // go unnoticed.
    KillOnceEach();
    utc.Set(Engine::DateTime::FromCivil(2026, 3, 1, 23, 59, 59));
    Restart();
    EXPECT_EQ(DayKills("Punk"), 1) << "the same UTC day keeps the counters";

    // "Punk" now stands at 2, and two seconds of clock time later the date has changed, so the
    // restart brings it to 0. The reset depends on the calendar date and not on 24 hours having
    // passed.
    KillOnceEach();
    utc.Set(Engine::DateTime::FromCivil(2026, 3, 2, 0, 0, 1));
    Restart();
    EXPECT_EQ(DayKills("Punk"), 0) << "past midnight UTC";
    EXPECT_EQ(DayKills("Dummy"), 0);
    EXPECT_EQ(repository->locationDataModel->last_startup_date->Value(),
              Engine::DateTime::FromCivil(2026, 3, 2).ticks);

    // The debug days count as days gone by; the date stored is the shifted one.
    KillOnceEach();
    // The clock still says 2 March, but one added day makes it 3 March, which is later than the
    // stored 2 March and so clears the counters.
    Inventory::CheatVariables::Current().addDays = 1;
    Restart();
    EXPECT_EQ(DayKills("Punk"), 0);
    EXPECT_EQ(repository->locationDataModel->last_startup_date->Value(),
              Engine::DateTime::FromCivil(2026, 3, 3).ticks);
    // The shift is still one day, so today is again 3 March and equals the stored date. The
    // counter stays at 1, which shows that the shift does not cause a reset at every start.
    KillOnceEach();
    Restart();
    EXPECT_EQ(DayKills("Punk"), 1);
}

TEST_F(TemporaryLocationRepositoryTest, TheSavedCountersComeBackAndTheDailyResetTellsNoListener) {
    Start();
    Spawn("Punk")->data->lastSpawn->Value(1234);
    KillOnceEach();
    const std::vector<uint8_t> saved = tree.Save();

    utc.AdvanceSeconds(86400.0);
    // The order matters: the new repository is filled from the saved bytes first, and Init then
    // works on the restored values. The listener is attached between the two so that it is in
    // place when the daily reset runs.
    repository = std::make_unique<TemporaryLocationRepository>();
    tree.Build(*repository, saved);
    int told = 0;
    auto subscription = repository->locationDataModel->spawns->GetOrCreate("Punk").dayKillCount->Subscribe(
        [&](int32_t, int32_t) { ++told; });
    // Cleared so that only calls made during Init are counted, whatever subscribing itself may
    // have caused.
    told = 0;
    repository->Init(ctx);
    // The daily reset touches the kill counter alone; the time of the last spawn must survive it.
    EXPECT_EQ(Spawn("Punk")->data->lastSpawn->Value(), 1234);
    EXPECT_EQ(DayKills("Punk"), 0);
    EXPECT_EQ(told, 0);
    subscription.Dispose();
}

}  // namespace
}  // namespace Orvane::Features::Location

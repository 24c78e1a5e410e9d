/*
 * Boots a whole game, opens gates in the ways play would open them, and checks what each opening
 * changes. A test acts through a reward, a quest trigger or a boss's killed value; the gate's
 * model answers by changing its cores, the analytics lines, the player's district and the bins
 * that the journal listens to. The fixture holds one game at a time, so Leave has to detach the
 * journal and drop the old game before Boot starts the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/MultiKeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshDoor.h"
#include "Engine/Scene/GameObject.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Gates/GatesCore.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/Gates/GatesReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/RateUs/RateUsProcess.h"
#include "Game/QuestTriggerCommand.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Gates {
namespace {

using Focus = ::Orvane::Camera::FocusCameraProcess;

// What the openings queue and send.
class Journal final : public Core::IOnBinAddElem<RateUs::RateUsProcess>, public Core::IOnBinAddElem<Focus> {
public:
    int32_t rateUs = 0;
    std::vector<Focus> focuses;
    void OnBinAddElem(const RateUs::RateUsProcess&) override { ++rateUs; }
    void OnBinAddElem(const Focus& process) override { focuses.push_back(process); }
};

// The booted game, whose city places "Gates_0" (40, 0, 0), "Gates_1" (0, 0, 40) and two barriers of
// "Gates_2".
class GatesTest : public ::testing::Test {
public:
    void SetUp() override { Boot(std::make_unique<Tests::GameHarness>()); }
    void TearDown() override { Leave(); }

    void Boot(std::unique_ptr<Tests::GameHarness> harness) {
        game = std::move(harness);
        game->Boot();
        game->AdvanceSeconds(1.0);
        ctx = game->Host().Boot()->gameContext;
        gates = ctx->Find<GatesRepository>();
        ASSERT_NE(gates, nullptr);
        // Journal derives twice from the same listener template, so the cast names the base that
        // goes with this bin. Leave passes the same base pointer to end the subscription.
        Core::SubOnAdd(ctx->GetBin<RateUs::RateUsProcess>(),
                       static_cast<Core::IOnBinAddElem<RateUs::RateUsProcess>*>(&journal));
        Core::SubOnAdd(ctx->GetBin<Focus>(), static_cast<Core::IOnBinAddElem<Focus>*>(&journal));
    }
    // Takes the journal out of the bins while their context is still alive, and then drops the
    // game. The null check lets it run when nothing is booted. gates keeps its old value until the
    // next Boot, so nothing may use it in between.
    void Leave() {
        if (ctx != nullptr) {
            Core::UnSubOnAdd(ctx->GetBin<RateUs::RateUsProcess>(),
                             static_cast<Core::IOnBinAddElem<RateUs::RateUsProcess>*>(&journal));
            Core::UnSubOnAdd(ctx->GetBin<Focus>(), static_cast<Core::IOnBinAddElem<Focus>*>(&journal));
        }
        ctx = nullptr;
        journal = {};
        game.reset();
    }

    int32_t GateEvents() const {
        int32_t count = 0;
        for (const std::string& line : game->AnalyticsLines())
            count += line.find("Gate unlocked") != std::string::npos ? 1 : 0;
        return count;
    }
    // Copies the pointers, so a test can look up a gate's cores before an opening and examine the
    // same ones after it. A key without a list gives an empty vector.
    std::vector<GatesCore*> Cores(const std::string& key) {
        std::vector<GatesCore*> found;
        if (Core::List<GatesCore*>* list =
                Core::Get(ctx->GetMultiKeyBin<GatesCore*>(), Core::StringHash(key)))
            for (int32_t i = 0; i < list->length; ++i)
                found.push_back(list->data[i]);
        return found;
    }
    bool Marked(GatesCore* core) {
        return Core::IndexOf(ctx->GetBin<Minimap::IMapElement*>(),
                             static_cast<Minimap::IMapElement*>(core)) >= 0;
    }
    GameData::PlayerDataModel& Player() { return *ctx->Find<GameData::PlayerDataModel>(); }
    void Reward(const std::string& key) {
        GatesReward reward;
        reward.key = key;
        reward.Construct(*ctx);
        reward.Apply(*ctx);
    }
    // Sends the trigger of a kill, keyed by the hash of the spawner's name, and runs it at once,
    // so callers can check the gate on the next line. One trigger with progress 1.0 is enough to
    // open Gates_1.
    void Kill(const std::string& spawner) {
        Game::QuestTriggerCommand kill;
        kill.questTrigger = Core::StringHash(spawner);
        kill.progress = 1.0;
        Core::ExecuteImmediate(*ctx, kill);
    }
    // Writes the killed value straight into the boss data, with bossNum as the index. The gate
    // hears of it through its own subscription, so a gate whose subscription is disposed stays
    // closed.
    void KillBoss(int32_t bossNum) {
        ctx->Find<BossesMap::BossesMapRepository>()->data->bossesData->values.data[bossNum]->killed->Value(
            true);
    }

    // Declared before the game, so it is destroyed after it and outlives the bins it subscribes
    // to.
    Journal journal;
    std::unique_ptr<Tests::GameHarness> game;
    Core::GameContext* ctx = nullptr;
    GatesRepository* gates = nullptr;
};

TEST_F(GatesTest, TheCityStartsWithEveryPlacedGateClosedMarkedAndBarred) {
    ASSERT_EQ(ctx->GetKeyBin<GatesConfig*>().iteration.length, 21);
    EXPECT_EQ(Core::GetByIndex(ctx->GetKeyBin<GatesConfig*>(), 0)->key, "Gates_0");
    const GatesConfig& last = *Core::Get(ctx->GetKeyBin<GatesConfig*>(), Core::StringHash("Gates_20"));
    EXPECT_EQ(last.district, 20);
    EXPECT_TRUE(last.byBoss);
    EXPECT_EQ(last.bossNum, 18);
    for (const char* key : {"Gates_0", "Gates_1", "Gates_2"}) {
        // Without this a gate with no cores would give the loop below nothing to check, and the
        // test would pass.
        ASSERT_FALSE(Cores(key).empty()) << key;
        for (GatesCore* core : Cores(key)) {
            EXPECT_FALSE(core->IsUnlocked()) << key;
            EXPECT_TRUE(Marked(core)) << key;
            ASSERT_NE(core->obstacle, nullptr) << key;
            EXPECT_TRUE(core->obstacle->activeSelf()) << key;
        }
    }
    EXPECT_EQ(Cores("Gates_2").size(), 2u) << "one gate may close several streets";
    EXPECT_EQ(gates->Find("Gates_5"), nullptr) << "a gate the city does not place has no model yet";
    EXPECT_EQ(GateEvents(), 0);
}

// Every way a gate opens, done twice: each opening focuses the camera once on each of its cores, sends
// one analytics event, asks for a rating at most once and raises the district (never lowering it); the
// second time nothing happens at all.
TEST_F(GatesTest, EachOpeningFocusesEachCoreOnceReportsOnceAndNeverLowersTheDistrict) {
    struct Case {
        const char* name;
        const char* gate;
        std::function<void(GatesTest&)> open;
        int32_t districtBefore;
        // Doubles as the number of cores the gate must have, since each core is focused once: 1
        // for Gates_1, 2 for Gates_2.
        size_t focuses;
        int32_t rateUs;
        int32_t districtAfter;
    };
    // The district afterwards is the larger of the one before and the gate's own: Gates_2 takes 0
    // and 1 to 2 but leaves 5 at 5. The rating depends on the way of opening too: on Gates_2 the
    // killed boss asks for none, the reward for one.
    const std::vector<Case> cases = {
        {"reward on Gates_0", "Gates_0", [](GatesTest& t) { t.Reward("Gates_0"); }, 0, 1, 0, 0},
        {"reward on the closed spawner gate", "Gates_1", [](GatesTest& t) { t.Reward("Gates_1"); }, 0, 1, 1,
         1},
        {"kills from Punk_boss", "Gates_1", [](GatesTest& t) { t.Kill("Punk_boss"); }, 0, 1, 1, 1},
        {"boss 0 killed", "Gates_2", [](GatesTest& t) { t.KillBoss(0); }, 0, 2, 0, 2},
        {"boss 0 killed in a later district", "Gates_2", [](GatesTest& t) { t.KillBoss(0); }, 5, 2, 0, 5},
        {"reward on the boss gate", "Gates_2", [](GatesTest& t) { t.Reward("Gates_2"); }, 1, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Leave();
        Boot(std::make_unique<Tests::GameHarness>());
        Player().district->Value(c.districtBefore);
        const std::vector<GatesCore*> cores = Cores(c.gate);
        ASSERT_EQ(cores.size(), c.focuses);

        c.open(*this);
        EXPECT_TRUE(gates->Find(c.gate)->IsOpen());
        ASSERT_EQ(journal.focuses.size(), c.focuses);
        // The focuses must come in the order in which the bin lists the cores, not just in the
        // right number.
        for (size_t i = 0; i < cores.size(); ++i)
            EXPECT_EQ(journal.focuses[i].position, cores[i]->pos);
        EXPECT_EQ(journal.focuses[0].title, "New area unlocked!");
        EXPECT_EQ(GateEvents(), 1);
        EXPECT_EQ(journal.rateUs, c.rateUs);
        EXPECT_EQ(Player().district->Value(), c.districtAfter);
        for (GatesCore* core : cores) {
            // A barrier closes its street twice, as an object in the scene and as a door in the
            // navigation mesh, so both have to give way.
            EXPECT_FALSE(core->obstacle->activeSelf());
            EXPECT_TRUE(
                Engine::NavMesh::IsDoorOpen(core->obstacle->GetComponent<Engine::NavMeshDoor>()->door));
            EXPECT_FALSE(Marked(core));
        }
        // Handlers wait in a bin keyed by the hash of their trigger. No list at all and a list
        // without this gate both mean that it no longer waits.
        Core::List<Game::IProgressHandler*>* waiting =
            Core::Get(ctx->GetMultiKeyBin<Game::IProgressHandler*>(), Core::StringHash("Punk_boss"));
        EXPECT_TRUE(waiting == nullptr ||
                    Core::IndexOf(*waiting, static_cast<Game::IProgressHandler*>(gates->Find(c.gate))) < 0)
            << "an open gate waits for no more kills";

        // The journal is not cleared before this second round, so its totals must stay exactly as
        // the first opening left them.
        c.open(*this);
        Reward(c.gate);
        EXPECT_EQ(journal.focuses.size(), c.focuses) << "an open gate is left alone";
        EXPECT_EQ(GateEvents(), 1);
        EXPECT_EQ(journal.rateUs, c.rateUs);
        EXPECT_EQ(Player().district->Value(), c.districtAfter);
    }
}

TEST_F(GatesTest, TheLockBarShowsOnlyWhileTheGateIsClosedAndGoesWhenItOpens) {
    GatesCore* core = Cores("Gates_1").at(0);
    core->OnScreen(*ctx);
    ASSERT_NE(core->freshBar, nullptr);
    core->OffScreen(*ctx);
    EXPECT_EQ(core->freshBar, nullptr);
    core->OnScreen(*ctx);
    ASSERT_NE(core->freshBar, nullptr) << "back on screen, back again";
    // The bar is up at this point and no OffScreen follows, so the opening itself has to remove
    // it.
    Kill("Punk_boss");
    EXPECT_EQ(core->freshBar, nullptr) << "an opening takes the bar at once";
    core->OnScreen(*ctx);
    EXPECT_EQ(core->freshBar, nullptr);
}

TEST_F(GatesTest, AGateLoadedOpenHasNoObstacleNoMarkerNoBarAndNoOpenerAndAKilledBossOpensItsGateQuietly) {
    Tests::TempDirectory data;
    Leave();
    Boot(std::make_unique<Tests::GameHarness>(data.Path().string()));
    Reward("Gates_1");
    // The boss falls while its gate does not listen, as in a save from before the gate waited for it.
    gates->Find("Gates_2")->sub2.Dispose();
    KillBoss(0);
    // The save has to hold this odd pair, a killed boss and a closed gate, or loading it would not
    // test the quiet opening.
    ASSERT_FALSE(gates->Find("Gates_2")->IsOpen());
    ASSERT_TRUE(game->SaveAndWait());
    // Counted while the first game still exists. The second must show the same number, so opening
    // Gates_2 on loading may add no event.
    const int32_t events = GateEvents();
    Leave();

    Boot(std::make_unique<Tests::GameHarness>(data.Path().string()));
    EXPECT_EQ(GateEvents(), events) << "the boss's gate opens quietly";
    EXPECT_TRUE(journal.focuses.empty());
    for (const char* key : {"Gates_1", "Gates_2"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(gates->Find(key)->IsOpen());
        for (GatesCore* core : Cores(key)) {
            EXPECT_FALSE(core->obstacle->activeSelf());
            EXPECT_FALSE(Marked(core));
            core->OnScreen(*ctx);
            EXPECT_EQ(core->freshBar, nullptr);
        }
    }
    Kill("Punk_boss");
    EXPECT_EQ(GateEvents(), events);
    EXPECT_EQ(journal.rateUs, 0);
    EXPECT_TRUE(Marked(Cores("Gates_0").at(0))) << "the closed one keeps its marker";
}

TEST_F(GatesTest, AnUnknownGateOrASilentOpeningIsAClearErrorThatChangesNothing) {
    GatesReward nowhere;
    nowhere.key = "Gates_99";
    EXPECT_THROW(nowhere.Apply(*ctx), std::out_of_range);
    // The search below compares whole texts, so the bare key has to be an error entry of its own.
    const std::vector<std::string> errors = game->Log().Texts(Engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Gates_99"), errors.end()) << "the key is logged";
    // This gate exists, so the throw comes from asking for silence and not from the lookup.
    GatesReward first;
    first.key = "Gates_0";
    EXPECT_THROW(first.ApplySilent(*ctx), std::logic_error);
    EXPECT_FALSE(gates->Find("Gates_0")->IsOpen());
    EXPECT_EQ(GateEvents(), 0);
}

}  // namespace
}  // namespace Orvane::Features::Gates

/*
 * Drives the rewarded-ad model through load, offer, watch and payment against two services.
 * AdsGame installs a scripted service before the game boots, and its tests play the mediation side
 * by hand: Tell delivers the callbacks and direct calls to Update supply most of the time, so
 * delays can be checked to a tenth of a second. LocalAdsGame installs nothing and lets game frames
 * carry the built-in service through a showing. The helpers between them read the watched count
 * back from the save file.
 */
#include "Features/Ads/AdsModel.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Services/RewardedAds.h"
#include "Features/AB/AbTestsUtility.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Game/UI/UIModule.h"
#include "Support/GameHarness.h"
#include "Support/MsgPack.h"

namespace Orvane::Features::Ads {
namespace {

constexpr const char* Unit = "a8e4173d92bf06c5";

// A mediation service the test answers for: it counts what it is asked and tells its listeners what the
// test says.
class ScriptedAds final : public Engine::IRewardedAdService {
public:
    int32_t loads = 0;
    int32_t shows = 0;
    bool ready = false;
    bool initializeAsked = false;
    std::vector<Engine::IRewardedAdListener*> listeners;

    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetSdkKey(std::string_view) override {}
    void Initialize() override { initializeAsked = true; }
    bool IsInitialized() const override { return initializeAsked; }
    void SetUserId(std::string_view) override {}
    void LoadRewardedAd(std::string_view) override { ++loads; }
    bool IsRewardedAdReady(std::string_view) const override { return ready; }
    void ShowRewardedAd(std::string_view) override { ++shows; }
    void AddListener(Engine::IRewardedAdListener* listener) override { listeners.push_back(listener); }
    void RemoveListener(Engine::IRewardedAdListener* listener) override { std::erase(listeners, listener); }

    template <class F>
    void Tell(F f) {
        // Walks a copy, so a listener that adds or removes itself inside its callback can't upset
        // the loop.
        for (Engine::IRewardedAdListener* listener : std::vector(listeners))
            f(*listener);
    }
};

const Engine::AdInfo Info{Unit, "Network", "placement", "creative", "REWARDED", 0.01};

// The booted game over the scripted service, initialised and with an ad loaded.
class AdsGame : public ::testing::Test {
protected:
    // The service has to be installed before Boot, because start-up initialises it and registers
    // the listener. The SDK callback comes last and no frame follows it, so a test begins with no
    // ad requested; Load supplies one where it is wanted.
    void SetUp() override {
        Engine::Services::SetRewardedAds(&service);
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        model = AdsRepository::Find(*ctx);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(service.initializeAsked) << "the start-up initialises the service";
        ASSERT_EQ(service.listeners.size(), 1u);
        service.Tell([](auto& l) { l.OnSdkInitialized(); });
    }
    void TearDown() override { Engine::Services::SetRewardedAds(nullptr); }

    // Sets ready before the callback, so a model that asks the service while handling OnAdLoaded
    // gets an answer that agrees with it.
    void Load() {
        service.ready = true;
        service.Tell([](auto& l) { l.OnAdLoaded(Unit, Info); });
    }
    void SetIncome(const char* key, double gps) {
        GameResources::ResourcesRepository::Of(*ctx).ModelOf(key).data->gps->Value(gps);
    }
    // Runs the cooldown out in two steps: one long step would also run the new offer's time out.
    void ShowOffer() {
        // Stops 0.05 s short of the cooldown and then steps 0.1 s across it, which leaves nearly
        // all of the offer's ten seconds. The ASSERT below leaves only this helper, not the
        // calling test.
        model->Update(*ctx, model->cooldown - 0.05f);
        model->Update(*ctx, 0.1f);
        ASSERT_TRUE(model->show.Value());
    }
    double Amount(const char* key) {
        return GameResources::ResourcesRepository::Of(*ctx).ModelOf(key).Amount();
    }

    ScriptedAds service;  // outlives the game, whose runner stops listening as it goes
    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    AdsModel* model = nullptr;
};

TEST_F(AdsGame, FailedLoadsBackOffFromTwoToSixtyFourSeconds) {
    game.RunFrames(1);
    ASSERT_EQ(service.loads, 1) << "the first frame after initialisation asks for an ad";
    // The wait doubles with each failure in a row and stays at 64; the second 64 is there to show
    // the cap.
    for (const double delay : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
        SCOPED_TRACE(delay);
        const int32_t loads = service.loads;
        service.Tell([](auto& l) { l.OnAdLoadFailed(Unit, {1, "no fill"}); });
        EXPECT_DOUBLE_EQ(model->loadingDelay, delay);
        // For the first delay the clock stands at 1.95 s here, short of 2, and at 2.05 s after the
        // next step, which must send exactly one request.
        model->Update(*ctx, static_cast<float>(delay) - 0.05f);
        EXPECT_EQ(service.loads, loads) << "asked again before the back-off ran out";
        model->Update(*ctx, 0.1f);
        EXPECT_EQ(service.loads, loads + 1);
        model->Update(*ctx, 0.1f);
        EXPECT_EQ(service.loads, loads + 1) << "one request at a time";
    }
    Load();
    EXPECT_EQ(model->retryAttempt, 0);
}

TEST_F(AdsGame, OffersBeginEveryThirtySecondsAndStayTenWhileNobodyWatches) {
    ASSERT_FLOAT_EQ(AB::AbTestsUtility::GetAdRewardMultiplierByAB(*ctx), 0.5f) << "the test game's variant A";
    SetIncome("Money", 12.3);
    // The weight a currency with income gets at start-up.
    model->Weight(0).weight->Value(1.0f);
    Load();
    model->Update(*ctx, 29.9f);
    EXPECT_FALSE(model->show.Value());
    model->Update(*ctx, 0.2f);
    ASSERT_TRUE(model->show.Value());
    EXPECT_EQ(model->reward.key, "Money") << "the one currency that earns";
    // 12.3 x 300 = 3690, half of it is 1845, and the rounding brings that to 1800.
    EXPECT_DOUBLE_EQ(model->reward.value, 1800.0) << "12.3 a second for 300 s at half, rounded";
    EXPECT_FALSE(model->reward.icon.empty());
    // The step that opens an offer is taken off its ten seconds whole: 10 - 0.2 = 9.8, although
    // the cooldown had only 0.1 s left.
    EXPECT_NEAR(model->remainingTime.Value(), 9.8f, 1e-4f);

    model->Update(*ctx, 9.7f);
    EXPECT_TRUE(model->show.Value());
    model->Update(*ctx, 0.2f);
    EXPECT_FALSE(model->show.Value()) << "ten seconds on the display";
    // An untaken offer moves the first weight, whichever currency it offered.
    EXPECT_EQ(model->data->weightData->values.data[0]->count->Value(), 0);
    EXPECT_FLOAT_EQ(model->data->weightData->values.data[0]->weight->Value(), 0.9f);
    EXPECT_EQ(model->data->weightData->values.data[1]->count->Value(), 2);

    // The offer opened 9.9 s ago by now, so this step makes 29.8 s and the next one 30: the
    // cooldown runs on while an offer is shown.
    model->Update(*ctx, 19.9f);
    EXPECT_FALSE(model->show.Value());
    model->Update(*ctx, 0.2f);
    EXPECT_TRUE(model->show.Value()) << "thirty seconds after the last one began";
}

TEST_F(AdsGame, ItemTokenOffersPayFourTimesTheTimeOfIncome) {
    SetIncome("ItemToken", 12.3);
    // The span is 1200 s against 300 s for Money: 12.3 x 1200 x 0.5 = 7380 before rounding. The
    // expected value goes through the same rounding, so this checks the span and the multiplier
    // but not the rounding itself.
    EXPECT_DOUBLE_EQ(model->GetRewardAmount(*ctx, "ItemToken"),
                     Core::FloatExtension::CircleNumber(12.3 * 1200 * 0.5));
    EXPECT_DOUBLE_EQ(model->GetRewardAmount(*ctx, "Money"), 0.0);
}

TEST_F(AdsGame, WithoutIncomeNoOfferShowsAndTheCooldownStartsAgain) {
    Load();
    model->Update(*ctx, 30.1f);
    EXPECT_FALSE(model->show.Value());
    // Back to the full 30 s; the 0.1 s of overshoot isn't carried over.
    EXPECT_FLOAT_EQ(model->cooldown, 30.0f);
    SetIncome("Money", 1.0);
    model->Update(*ctx, 29.9f);
    EXPECT_FALSE(model->show.Value()) << "the income waits for the next turn";
    model->Update(*ctx, 0.2f);
    EXPECT_TRUE(model->show.Value());
}

TEST_F(AdsGame, ARewardToldTwiceForOneShowingPaysOnce) {
    SetIncome("Money", 10.0);
    Load();
    ShowOffer();
    const double before = Amount("Money");
    model->Watch(*ctx, model);
    EXPECT_EQ(service.shows, 1);
    EXPECT_FALSE(model->show.Value());
    service.Tell([](auto& l) { l.OnAdDisplayed(Unit, Info); });
    service.Tell([](auto& l) { l.OnAdReceivedReward(Unit, Info); });
    service.Tell([](auto& l) { l.OnAdReceivedReward(Unit, Info); });
    // 10 a second x 300 s x 0.5 = 1500, once, although the reward was reported twice.
    EXPECT_DOUBLE_EQ(Amount("Money"), before + 1500.0);
    EXPECT_EQ(model->data->watchedRewards->Value(), 1);
    service.Tell([](auto& l) { l.OnAdHidden(Unit, Info); });
    EXPECT_FALSE(model->loaded);
    EXPECT_DOUBLE_EQ(model->loadingDelay, 1.0) << "a new ad is asked for a second later";
}

TEST_F(AdsGame, AWatchWithoutAReadyAdGrantsNothingAndLoadsAgain) {
    SetIncome("Money", 10.0);
    Load();
    ShowOffer();
    // The model still holds its ad as loaded while the service no longer has one, so Watch has to
    // go by the service's answer.
    service.ready = false;
    const int32_t loads = service.loads;
    model->Watch(*ctx, model);
    EXPECT_EQ(service.shows, 0);
    EXPECT_FALSE(model->loaded);
    model->Update(*ctx, 0.1f);
    EXPECT_EQ(service.loads, loads + 1);
}

// The saved "AdsData" of the data file, as a map; an empty object while the file has none.
msgpack::object_handle SavedAds(const Tests::GameHarness& game, std::vector<char>& bytes) {
    std::ifstream file(game.DataFile("data"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The handle covers the whole file, not one section, and the caller walks down to the section
    // it wants. Empty input makes unpack throw, so the caller checks the size first.
    return msgpack::unpack(bytes.data(), bytes.size());
}

// Gives -1 when nothing is saved or the section or its key is missing, which keeps that apart from
// a saved count of 0.
int32_t SavedWatchedRewards(const Tests::GameHarness& game) {
    std::vector<char> bytes;
    // Until the first save the game keeps an empty file there: nothing saved yet.
    std::ifstream file(game.DataFile("data"), std::ios::binary | std::ios::ate);
    if (!file.good() || file.tellg() <= 0)
        return -1;
    const msgpack::object_handle root = SavedAds(game, bytes);
    // The root is a map whose first value is itself a map, from section name to section.
    const msgpack::object& main = root.get().via.map.ptr[0].val;
    for (uint32_t i = 0; i < main.via.map.size; ++i)
        if (main.via.map.ptr[i].key.as<std::string>() == "AdsData") {
            const msgpack::object& ads = main.via.map.ptr[i].val;
            for (uint32_t j = 0; j < ads.via.map.size; ++j)
                if (ads.via.map.ptr[j].key.as<std::string>() == "watched_rewards")
                    return ads.via.map.ptr[j].val.as<int32_t>();
        }
    return -1;
}

// The local service, as the game plays without a platform.
class LocalAdsGame : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        model = AdsRepository::Find(*ctx);
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->initialized && model->loaded) << "the local service loads at once";
        // Income must come before the offer is due: an offer that falls due without income is
        // skipped and the 30 s start again.
        GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money").data->gps->Value(10.0);
        // Straight to the next offer.
        model->cooldown = 0.0f;
        game.RunFrames(1);
        ASSERT_TRUE(model->show.Value());
    }
    double Money() { return GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money").Amount(); }
    bool AdWindowOpen() {
        const UI::BasePresenter* window = ctx->Find<UI::UIModule>()->Get("AdView");
        return window != nullptr && window->Opened;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    AdsModel* model = nullptr;
};

TEST_F(LocalAdsGame, AWatchedAdPaysAfterItsCountdownAndIsSavedAtOnce) {
    const double before = Money();
    model->Watch(*ctx, model);
    game.RunFrames(2);
    EXPECT_TRUE(AdWindowOpen()) << "the stand-in shows its countdown";
    // The reward falls between here and the next second: nothing at about 2.5 s, the full amount
    // by about 3.5 s.
    game.AdvanceSeconds(2.5);
    EXPECT_DOUBLE_EQ(Money(), before) << "nothing before the ad ends";
    game.AdvanceSeconds(1.0);
    EXPECT_DOUBLE_EQ(Money(), before + 1500.0);
    EXPECT_EQ(model->data->watchedRewards->Value(), 1);
    EXPECT_FALSE(AdWindowOpen());
    // The save is written without waiting for anything else to save.
    for (int frame = 0; frame < 600 && SavedWatchedRewards(game) != 1; ++frame)
        game.RunFrames(1);
    EXPECT_EQ(SavedWatchedRewards(game), 1);
}

TEST_F(LocalAdsGame, AnAdThatFailsToShowOrIsClosedEarlyPaysNothing) {
    const double before = Money();
    Engine::Services::LocalRewardedAds().FailNextShow();
    model->Watch(*ctx, model);
    game.AdvanceSeconds(4.0);
    EXPECT_DOUBLE_EQ(Money(), before);
    EXPECT_FALSE(AdWindowOpen());
    ASSERT_TRUE(model->loaded) << "loaded again a second after the failure";

    // Set by hand to have something at stake in the second showing without waiting for another
    // offer.
    model->reward = GameResources::ResourceData("Money", 100.0);
    model->Watch(*ctx, model);
    // One second is inside the countdown, so Close cuts it short; the three seconds after it
    // outlast what was left, and a late payment would show.
    game.AdvanceSeconds(1.0);
    Engine::Services::LocalRewardedAds().Close();
    game.AdvanceSeconds(3.0);
    EXPECT_DOUBLE_EQ(Money(), before);
    EXPECT_EQ(model->data->watchedRewards->Value(), 0);
}

}  // namespace
}  // namespace Orvane::Features::Ads

/*
 * Runs LocalRewardedAdService through loading, showing, failing and closing an ad, with a listener
 * that records what it hears. Requests such as a load or a show only take effect for the listener
 * once Advance is called, which also moves the ad's countdown. The fixture starts with one ad
 * loaded for "unit" and an empty record, so a test sees just the callbacks it causes itself.
 */
#include "Engine/Services/RewardedAds.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvane::Engine;

namespace {

// Writes down every callback as "<what> <ad unit>".
class RecordingListener final : public IRewardedAdListener {
public:
    std::vector<std::string> heard;

    void OnSdkInitialized() override { heard.push_back("initialized"); }
    void OnAdLoaded(const std::string& unit, const AdInfo&) override { heard.push_back("loaded " + unit); }
    void OnAdLoadFailed(const std::string& unit, const AdErrorInfo&) override {
        heard.push_back("load failed " + unit);
    }
    void OnAdDisplayed(const std::string& unit, const AdInfo&) override {
        heard.push_back("displayed " + unit);
    }
    void OnAdClicked(const std::string& unit, const AdInfo&) override { heard.push_back("clicked " + unit); }
    void OnAdRevenuePaid(const std::string& unit, const AdInfo& info) override {
        heard.push_back("paid " + unit);
        // Summed over the paid callbacks, so a test can tell that a real amount came with them.
        revenue += info.revenue;
    }
    void OnAdHidden(const std::string& unit, const AdInfo&) override { heard.push_back("hidden " + unit); }
    void OnAdDisplayFailed(const std::string& unit, const AdErrorInfo&, const AdInfo&) override {
        heard.push_back("display failed " + unit);
    }
    void OnAdReceivedReward(const std::string& unit, const AdInfo&) override {
        heard.push_back("rewarded " + unit);
    }
    double revenue = 0.0;
};

class LocalRewardedAds : public ::testing::Test {
protected:
    // The listener is added before Initialize so it can hear the first callbacks. Advance(0.0)
    // delivers what is pending without moving the countdown, and the record is then cleared.
    void SetUp() override {
        ads.AddListener(&listener);
        ads.Initialize();
        ads.LoadRewardedAd("unit");
        ads.Advance(0.0);
        listener.heard.clear();
    }
    // Takes the record and leaves it empty, so two checks in a row never see the same callback
    // twice.
    std::vector<std::string> Heard() { return std::exchange(listener.heard, {}); }

    LocalRewardedAdService ads;
    RecordingListener listener;
};

TEST_F(LocalRewardedAds, AnAdCountsDownThreeSecondsThenRewardsAndHides) {
    EXPECT_TRUE(ads.IsInitialized());
    ASSERT_TRUE(ads.IsRewardedAdReady("unit"));
    EXPECT_FALSE(ads.IsRewardedAdReady("other"));
    ads.ShowRewardedAd("unit");
    EXPECT_TRUE(Heard().empty()) << "callbacks come in a later frame";
    ads.Advance(0.0);
    // Revenue is paid when the ad is displayed, before any reward is earned.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"displayed unit", "paid unit"}));
    EXPECT_GT(listener.revenue, 0.0);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit")) << "a shown ad is used up";
    // 2.5 s of the three leave 0.5 s, and the next step uses up exactly that. All three numbers
    // are exact in binary, so the comparison needs no tolerance.
    ads.Advance(2.5);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 0.5);
    ads.Advance(0.5);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded unit", "hidden unit"}));
}

TEST_F(LocalRewardedAds, AFailedOrClosedAdRewardsNothing) {
    ads.FailNextShow();
    ads.ShowRewardedAd("unit");
    // Five seconds would outlast a whole ad, which shows that a failed show starts no countdown
    // that could later reward.
    ads.Advance(5.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"display failed unit"}));
    EXPECT_FALSE(ads.FailsNextShow()) << "only the next show fails";

    // Nothing loaded: the show fails too.
    ads.ShowRewardedAd("unit");
    ads.Advance(0.0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"display failed unit"}));

    // The failed show used up the first ad, so a new one must be loaded before this show can work.
    ads.LoadRewardedAd("unit");
    ads.Advance(0.0);
    ads.ShowRewardedAd("unit");
    ads.Advance(1.0);
    // Closed after one of three seconds: the ad is still reported hidden, but no reward comes, not
    // even after five more seconds.
    ads.Close();
    ads.Advance(5.0);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"loaded unit", "displayed unit", "paid unit", "hidden unit"}));
}

TEST_F(LocalRewardedAds, AListenerThatLeftHearsNothingMore) {
    ads.RemoveListener(&listener);
    // This load would have been heard as "loaded unit" had the listener still been registered.
    ads.LoadRewardedAd("unit");
    ads.Advance(0.0);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace

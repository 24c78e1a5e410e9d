/*
 * Supplies analytics code with player values that a test can set at will. The getters read public
 * fields on each call, so a changed field shows up in the next query, and the one setter writes
 * back to a field that the test can inspect.
 */
#pragma once

#include <string>

#include "Features/Analytics/IAnalyticsPlayerData.h"

namespace Orvane::Tests {

// A player 125.9 minutes into the game on day 3, with the laboratory unlocked.
class FakeAnalyticsPlayerData final : public Features::Analytics::IAnalyticsPlayerData {
public:
    double playTimeSeconds = 125.9 * 60.0;
    int32_t daysSinceInstall = 3;
    int32_t district = 4;
    bool labUnlocked = true;
    int32_t labLevel = 2;
    bool heistUnlocked = false;
    int32_t heistLevel = 0;
    std::string lastAdRewardKey = "Money";
    double lastAdRewardAmount = 1500.5;
    int32_t impressions = 0;
    float adRevenue = 0.0f;
    float ecpm = 0.0f;
    // Starts empty, meaning that no milestone has been sent yet. A provider's saved list lands
    // here through SetFbAchievements.
    std::string fbAchievements;

    double PlayTimeSeconds() const override { return playTimeSeconds; }
    int32_t DaysSinceInstall() const override { return daysSinceInstall; }
    // Whole minutes, cut off and not rounded: the default 7554 seconds are 125.9 minutes and give
    // 125.
    int32_t Playtime() const override { return static_cast<int32_t>(playTimeSeconds / 60.0); }
    int32_t District() const override { return district; }
    bool LabUnlocked() const override { return labUnlocked; }
    int32_t LabLevel() const override { return labLevel; }
    bool HeistUnlocked() const override { return heistUnlocked; }
    int32_t HeistLevel() const override { return heistLevel; }
    std::string LastAdRewardKey() const override { return lastAdRewardKey; }
    double LastAdRewardAmount() const override { return lastAdRewardAmount; }
    int32_t Impressions() const override { return impressions; }
    float AdRevenue() const override { return adRevenue; }
    float Ecpm() const override { return ecpm; }
    std::string FbAchievements() const override { return fbAchievements; }
    void SetFbAchievements(std::string value) override { fbAchievements = std::move(value); }
};

}  // namespace Orvane::Tests

#pragma once

#include <cstdint>
#include <string>

#include "Features/Analytics/IAnalyticsPlayerData.h"

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Inventory {

class PlayerModel;

// What the analytics events read of the player: the saved record and the player model. The missions
// and the rewarded ads are not in the game yet, so they read as locked and as no reward.
class PlayerAnalyticsData final : public Analytics::IAnalyticsPlayerData {
public:
    PlayerAnalyticsData(GameData::PlayerDataModel& data, const PlayerModel& model)
        : data_(data), model_(model) {}

    double PlayTimeSeconds() const override;
    int32_t DaysSinceInstall() const override;
    int32_t Playtime() const override;
    int32_t District() const override;
    bool LabUnlocked() const override { return false; }
    int32_t LabLevel() const override { return 0; }
    bool HeistUnlocked() const override { return false; }
    int32_t HeistLevel() const override { return 0; }
    std::string LastAdRewardKey() const override { return {}; }
    double LastAdRewardAmount() const override { return 0.0; }
    int32_t Impressions() const override;
    float AdRevenue() const override;
    float Ecpm() const override;
    std::string FbAchievements() const override;
    void SetFbAchievements(std::string value) override;

private:
    GameData::PlayerDataModel& data_;
    const PlayerModel& model_;
};

}  // namespace Orvane::Features::Inventory

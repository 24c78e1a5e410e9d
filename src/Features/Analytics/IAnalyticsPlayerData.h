#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Features::Analytics {

// What the analytics events read (and the ad milestones write) of the player's saved record, the
// player model, the missions and the last rewarded ad. The features owning those values publish one
// implementation in the context (GameContext::Set<IAnalyticsPlayerData>); until then the factories that
// need it throw MissingInstanceError.
class IAnalyticsPlayerData {
public:
    virtual ~IAnalyticsPlayerData() = default;

    virtual double PlayTimeSeconds() const = 0;  // the saved play time
    virtual int32_t DaysSinceInstall() const = 0;
    virtual int32_t Playtime() const = 0;  // whole minutes of the saved play time
    virtual int32_t District() const = 0;
    virtual bool LabUnlocked() const = 0;
    virtual int32_t LabLevel() const = 0;
    virtual bool HeistUnlocked() const = 0;
    virtual int32_t HeistLevel() const = 0;

    // The resource key and amount of the last granted rewarded-ad offer.
    virtual std::string LastAdRewardKey() const = 0;
    virtual double LastAdRewardAmount() const = 0;

    // Rewarded-ad totals of the saved record, and the milestones already sent (each followed by ";").
    virtual int32_t Impressions() const = 0;
    virtual float AdRevenue() const = 0;
    virtual float Ecpm() const = 0;
    virtual std::string FbAchievements() const = 0;
    virtual void SetFbAchievements(std::string value) = 0;
};

}  // namespace Orvane::Features::Analytics

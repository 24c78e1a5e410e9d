#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/IAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

// The second analytics service's adapter: each paid impression as "ad_impression", then the once-only
// milestones of the player's ad totals.
class ImpressionAnalyticsProvider final : public Core::DataProvider,
                                          public IAdAnalyticsProvider,
                                          public IRevenueAnalyticsProvider {
public:
    std::string adPlatform = "LocalMediation";
    Core::GameContext* ctx = nullptr;

    // Keeps the context, joins the ad-revenue and revenue bins; completes at once.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;

    // The value goes in US dollars whatever currency was passed, as the mediation reports it.
    void ReportAdRevenue(double revenue, std::string_view currency, std::string_view networkName,
                         std::string_view adUnitIdentifier, std::string_view placement,
                         std::string_view creativeId, std::string_view adFormat) override;
    void ReportRevenue(std::string_view, double, std::string_view) override {}

    // Sends every milestone the player's impressions, revenue and eCPM have reached and that this save
    // has not sent yet, smaller ones first.
    void UpdateAdAchievements();

private:
    void SendAchievement(std::string_view name);
};

}  // namespace Orvane::Features::Analytics

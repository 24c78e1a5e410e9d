#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/IAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

// The attribution service's adapter: ad revenue with its partner parameters, then the revenue event.
class AttributionAnalyticsProvider final : public Core::DataProvider,
                                           public IAdAnalyticsProvider,
                                           public IRevenueAnalyticsProvider {
public:
    std::string eventToken = "qz4mtr";
    std::string mediationSource = "local_mediation";

    // Joins the ad-revenue and revenue bins; completes at once.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;

    void ReportAdRevenue(double revenue, std::string_view currency, std::string_view networkName,
                         std::string_view adUnitIdentifier, std::string_view placement,
                         std::string_view creativeId, std::string_view adFormat) override;
    // Purchases are not attributed.
    void ReportRevenue(std::string_view, double, std::string_view) override {}
};

}  // namespace Orvane::Features::Analytics

#pragma once

#include <string_view>

#include "Core/Providers/DataProvider.h"
#include "Features/Analytics/IAnalyticsProvider.h"

namespace Orvane::Features::Analytics {

// The first analytics service's adapter: every event, ad revenue and purchase revenue.
class EventsAnalyticsProvider final : public Core::DataProvider,
                                      public IAnalyticsProvider,
                                      public IAdAnalyticsProvider,
                                      public IRevenueAnalyticsProvider {
public:
    // Joins the event, ad-revenue and revenue bins; completes at once.
    Engine::Task<void> Provide(Core::GameContext& ctx) override;

    void Report(std::string_view event, std::string_view parameters) override;
    void ReportAdRevenue(double revenue, std::string_view currency, std::string_view networkName,
                         std::string_view adUnitIdentifier, std::string_view placement,
                         std::string_view creativeId, std::string_view adFormat) override;
    // The price goes to the service in millionths of the currency.
    void ReportRevenue(std::string_view product, double price, std::string_view currency) override;
};

}  // namespace Orvane::Features::Analytics

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Engine {

struct AdRevenueRecord {
    double revenue = 0.0;
    std::string currency;
    std::string adUnit;
    std::string placementId;
    std::string placementName;
    std::string network;
};

// The first analytics service: custom events, revenue and error reports.
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;
    // `parameters` is the text of a JSON object.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
    virtual void ReportRevenue(int64_t priceMicros, std::string_view currency,
                               std::string_view productId) = 0;
    virtual void ReportError(std::string_view groupId, std::string_view message) = 0;
};

// The local stand-in: one line per call in the analytics journal. An event line holds "time", "name" and
// "parameters" (the object itself when the text parses, else the text); the other lines carry a
// "record" field ("ad_revenue", "revenue", "error").
class LocalEventAnalyticsService final : public IEventAnalyticsService {
public:
    void ReportEvent(std::string_view name, std::string_view parameters) override;
    void ReportAdRevenue(const AdRevenueRecord& record) override;
    void ReportRevenue(int64_t priceMicros, std::string_view currency, std::string_view productId) override;
    void ReportError(std::string_view groupId, std::string_view message) override;
};

namespace Services {
// The process-wide first analytics service: the local one unless replaced. Main thread only.
IEventAnalyticsService& EventAnalytics();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IEventAnalyticsService* SetEventAnalytics(IEventAnalyticsService* service);
}  // namespace Services

}  // namespace Orvane::Engine

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Orvane::Engine {

// One parameter of an event of the second analytics service: a text or a number.
struct ImpressionParameter {
    std::string_view name;
    std::string_view text;
    double number = 0.0;
    bool isNumber = false;
};

// The second analytics service: named events with typed parameters, or none.
class IImpressionAnalyticsService {
public:
    virtual ~IImpressionAnalyticsService() = default;
    virtual void LogEvent(std::string_view name, std::span<const ImpressionParameter> parameters) = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

// The local stand-in: lines with "service": "impressions" in the analytics journal.
class LocalImpressionAnalyticsService final : public IImpressionAnalyticsService {
public:
    void LogEvent(std::string_view name, std::span<const ImpressionParameter> parameters) override;
    void LogEvent(std::string_view name) override;
};

namespace Services {
IImpressionAnalyticsService& ImpressionAnalytics();
IImpressionAnalyticsService* SetImpressionAnalytics(IImpressionAnalyticsService* service);
}  // namespace Services

}  // namespace Orvane::Engine

/*
 * Splits analytics into three kinds of report, so that an adapter can implement and join only
 * those its service takes.
 */
#pragma once

#include <string_view>

namespace Orvane::Features::Analytics {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Report(std::string_view event, std::string_view parameters) = 0;
};

class IAdAnalyticsProvider {
public:
    virtual ~IAdAnalyticsProvider() = default;
    // The texts are views: an implementation that keeps one beyond the call must copy it.
    virtual void ReportAdRevenue(double revenue, std::string_view currency, std::string_view networkName,
                                 std::string_view adUnitIdentifier, std::string_view placement,
                                 std::string_view creativeId, std::string_view adFormat) = 0;
};

class IRevenueAnalyticsProvider {
public:
    virtual ~IRevenueAnalyticsProvider() = default;
    virtual void ReportRevenue(std::string_view product, double price, std::string_view currency) = 0;
};

}  // namespace Orvane::Features::Analytics

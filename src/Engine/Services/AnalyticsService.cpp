#include "Engine/Services/AnalyticsService.h"

#include <fmt/format.h>

#include <cstdlib>

#include "Engine/Log.h"
#include "Engine/Services/ServiceSlot.h"

namespace Orvane::Engine {
namespace {
const char* OnOff(bool value) {
    return value ? "on" : "off";
}
ServiceSlot<IAnalyticsService, LocalAnalyticsService>& Slot() {
    return CurrentServiceSlot<IAnalyticsService, LocalAnalyticsService>();
}
}  // namespace

void LocalAnalyticsService::Activate(const AnalyticsConfig& config) {
    activations_.push_back(config);
    Log::Info(
        fmt::format("Analytics activated (local): API key {}, crash reporting {}, session timeout {} s, "
                    "location tracking {}, "
                    "logging {}, first activation as update {}, data sending {}",
                    config.apiKey.empty() ? "not set" : "set", OnOff(config.crashReporting),
                    config.sessionTimeoutSeconds, OnOff(config.locationTracking), OnOff(config.logging),
                    OnOff(config.firstActivationAsUpdate), OnOff(config.dataSending)));
}

void LocalAnalyticsService::SendEventsBuffer() {
    ++sendRequests_;
    Log::Info("Analytics (local): buffered events sent");
}

namespace Services {

IAnalyticsService& Analytics() {
    return Slot().Get();
}
IAnalyticsService* SetAnalytics(IAnalyticsService* service) {
    return Slot().Set(service);
}

std::string AnalyticsApiKey() {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* key = std::getenv("ORVANE_ANALYTICS_API_KEY");
    return key ? std::string(key) : std::string();
}

}  // namespace Services
}  // namespace Orvane::Engine

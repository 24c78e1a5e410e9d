#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Engine {

// What the game asks of the analytics service when it activates it.
struct AnalyticsConfig {
    std::string apiKey;
    bool crashReporting = false;
    int32_t sessionTimeoutSeconds = 0;
    bool locationTracking = false;
    bool logging = false;                  // the service's own log output
    bool firstActivationAsUpdate = false;  // report the first activation as an app update
    bool dataSending = false;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Activate(const AnalyticsConfig& config) = 0;
    // Sends the events buffered so far now instead of at the service's next batch.
    virtual void SendEventsBuffer() = 0;
};

// The local stand-in: remembers what it was asked and logs it. The API key is never logged.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    void Activate(const AnalyticsConfig& config) override;
    void SendEventsBuffer() override;
    const std::vector<AnalyticsConfig>& Activations() const noexcept { return activations_; }
    int32_t SendRequests() const noexcept { return sendRequests_; }

private:
    std::vector<AnalyticsConfig> activations_;
    int32_t sendRequests_ = 0;
};

namespace Services {
// The process-wide analytics service: the local one unless replaced. Main thread only.
IAnalyticsService& Analytics();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IAnalyticsService* SetAnalytics(IAnalyticsService* service);
// The analytics API key from the environment variable ORVANE_ANALYTICS_API_KEY; empty when unset.
std::string AnalyticsApiKey();
}  // namespace Services

}  // namespace Orvane::Engine

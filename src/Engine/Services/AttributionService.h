#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Engine {

struct AttributionAdRevenue {
    std::string source;  // the mediation service that paid the impression
    double revenue = 0.0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
};

// The attribution service: ad revenue and events tracked by token.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    // Asks for the device's identifier; `onId` gets it on the main thread (empty when there is none).
    virtual void RequestDeviceId(std::function<void(std::string)> onId) { onId({}); }
};

// The local stand-in: lines with "service": "attribution" in the analytics journal.
class LocalAttributionService final : public IAttributionService {
public:
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    void TrackEvent(std::string_view token) override;
    // A fixed identifier of this machine's stand-in.
    void RequestDeviceId(std::function<void(std::string)> onId) override { onId("local-device"); }
};

namespace Services {
IAttributionService& Attribution();
IAttributionService* SetAttribution(IAttributionService* service);
}  // namespace Services

}  // namespace Orvane::Engine

#pragma once

#include <functional>

namespace Orvane::Engine {

// The social service: initialisation, app activation and the advertiser settings.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual bool IsInitialized() const = 0;
    // Calls `onInitialized` once the service is ready (the local one: at once).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

// The local stand-in: lines with "service": "social" in the analytics journal.
class LocalSocialService final : public ISocialService {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetAdvertiserIdCollectionEnabled(bool enabled) override;

private:
    bool initialized_ = false;
};

namespace Services {
ISocialService& Social();
ISocialService* SetSocial(ISocialService* service);
}  // namespace Services

}  // namespace Orvane::Engine

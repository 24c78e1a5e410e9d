#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Engine {

class FrameDriver;

// What the mediation service tells about one rewarded ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    std::string creativeIdentifier;
    std::string adFormat;
    double revenue = 0.0;
};

struct AdErrorInfo {
    int32_t code = 0;
    std::string message;
};

// The mediation service's callbacks, always delivered on the main thread inside the frame loop.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(const std::string& adUnitId, const AdErrorInfo& error) = 0;
    virtual void OnAdDisplayed(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnAdClicked(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnAdRevenuePaid(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnAdHidden(const std::string& adUnitId, const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(const std::string& adUnitId, const AdErrorInfo& error,
                                   const AdInfo& info) = 0;
    virtual void OnAdReceivedReward(const std::string& adUnitId, const AdInfo& info) = 0;
};

// The rewarded-ad mediation service.
class IRewardedAdService {
public:
    virtual ~IRewardedAdService() = default;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // A setting of the game's configuration; services never write it to a log.
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
    virtual void AddListener(IRewardedAdListener* listener) = 0;
    virtual void RemoveListener(IRewardedAdListener* listener) = 0;
};

// The local stand-in. Loads succeed in the next frame; a shown "ad" counts ShowSeconds of unscaled
// time down (the game draws the countdown), then rewards and hides. FailNextShow makes the next show
// fail instead. Without a frame driver nothing is delivered until Advance is called.
class LocalRewardedAdService final : public IRewardedAdService {
public:
    static constexpr double ShowSeconds = 3.0;
    static constexpr double RevenuePerImpression = 0.002;

    LocalRewardedAdService() = default;
    ~LocalRewardedAdService() override;
    LocalRewardedAdService(const LocalRewardedAdService&) = delete;
    LocalRewardedAdService& operator=(const LocalRewardedAdService&) = delete;

    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void SetSdkKey(std::string_view key) override { hasSdkKey_ = !key.empty(); }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void SetUserId(std::string_view userId) override { userId_ = userId; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override;
    void AddListener(IRewardedAdListener* listener) override;
    void RemoveListener(IRewardedAdListener* listener) override;

    void FailNextShow() { failNextShow_ = true; }
    bool FailsNextShow() const { return failNextShow_; }
    bool IsShowing() const { return showing_; }
    double SecondsLeft() const { return showing_ ? secondsLeft_ : 0.0; }
    // The viewer closes the ad before its end: hidden, without a reward.
    void Close();
    // Delivers what is due and counts the shown ad down by `seconds`.
    void Advance(double seconds);

    bool HasUserConsent() const { return consent_; }
    bool DoNotSell() const { return doNotSell_; }
    bool HasSdkKey() const { return hasSdkKey_; }
    const std::string& UserId() const { return userId_; }

private:
    enum class Kind { Initialized, Loaded, Displayed, RevenuePaid, DisplayFailed, Rewarded, Hidden };
    struct Delivery {
        Kind kind;
        std::string adUnitId;
    };

    void Queue(Kind kind, std::string_view adUnitId);
    void Deliver(const Delivery& delivery);
    AdInfo Info(const std::string& adUnitId) const;
    void EnsureTicking();

    std::vector<IRewardedAdListener*> listeners_;
    std::vector<Delivery> pending_;
    std::vector<std::string> ready_;
    std::string userId_;
    std::string showingUnit_;
    double secondsLeft_ = 0.0;
    FrameDriver* driver_ = nullptr;
    uint64_t tick_ = 0;
    bool consent_ = false;
    bool doNotSell_ = false;
    bool hasSdkKey_ = false;
    bool initialized_ = false;
    bool showing_ = false;
    bool failNextShow_ = false;
};

namespace Services {
IRewardedAdService& RewardedAds();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IRewardedAdService* SetRewardedAds(IRewardedAdService* service);
// The local stand-in of the current game, whether or not it is the one in use.
LocalRewardedAdService& LocalRewardedAds();
}  // namespace Services

}  // namespace Orvane::Engine

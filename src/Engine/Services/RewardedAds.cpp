/*
 * Plays the part of an ad service by queueing its answers and handing them to the listeners from
 * Advance, which runs in the frame driver's updates or is called directly. Loading and showing
 * only add to pending_; Advance first counts down the ad on show, then delivers the queue in
 * order. A unit can be shown only after its load was delivered, and a show uses that load up. A
 * full view reports Displayed, RevenuePaid, Rewarded and Hidden, while Close leaves out Rewarded.
 */
#include "Engine/Services/RewardedAds.h"

#include <algorithm>

#include "Engine/FrameDriver.h"
#include "Engine/Log.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Time.h"

namespace Orvane::Engine {
namespace {
ServiceSlot<IRewardedAdService, LocalRewardedAdService>& RewardedAdSlot() {
    return CurrentServiceSlot<IRewardedAdService, LocalRewardedAdService>();
}
}  // namespace

LocalRewardedAdService::~LocalRewardedAdService() {
    // driver_ may point to a driver that is gone, so it is only compared here and used when it is
    // still the current one. The removal matters because the registered update holds `this`.
    if (driver_ != nullptr && driver_ == FrameDriver::Current())
        driver_->Updates().Remove(tick_);
}

void LocalRewardedAdService::EnsureTicking() {
    FrameDriver* driver = FrameDriver::Current();
    // Registering once per driver keeps a frame's time from being counted twice. With no driver
    // yet, the next call that needs ticking tries again.
    if (driver == nullptr || driver == driver_)
        return;
    driver_ = driver;
    tick_ = driver->AddUpdate([this] { Advance(Time::unscaledDeltaTime()); });
}

void LocalRewardedAdService::Initialize() {
    Log::Info("Rewarded ads: initialising (local)");
    EnsureTicking();
    Queue(Kind::Initialized, {});
}

void LocalRewardedAdService::LoadRewardedAd(std::string_view adUnitId) {
    EnsureTicking();
    Queue(Kind::Loaded, adUnitId);
}

bool LocalRewardedAdService::IsRewardedAdReady(std::string_view adUnitId) const {
    return std::find(ready_.begin(), ready_.end(), adUnitId) != ready_.end();
}

void LocalRewardedAdService::ShowRewardedAd(std::string_view adUnitId) {
    EnsureTicking();
    const auto it = std::find(ready_.begin(), ready_.end(), adUnitId);
    // A show fails when the unit is not loaded, another ad is on show, or a failure was asked for.
    // Each of these clears the request and spends the unit's load, so it must be loaded again
    // before the next try.
    if (it == ready_.end() || showing_ || failNextShow_) {
        failNextShow_ = false;
        if (it != ready_.end())
            ready_.erase(it);
        Queue(Kind::DisplayFailed, adUnitId);
        return;
    }
    ready_.erase(it);
    showing_ = true;
    showingUnit_ = adUnitId;
    secondsLeft_ = ShowSeconds;
    Queue(Kind::Displayed, adUnitId);
    Queue(Kind::RevenuePaid, adUnitId);
}

void LocalRewardedAdService::Close() {
    if (!showing_)
        return;
    // Cleared at once, so a later Advance cannot count this ad to its end and queue a reward as
    // well.
    showing_ = false;
    Queue(Kind::Hidden, showingUnit_);
}

void LocalRewardedAdService::AddListener(IRewardedAdListener* listener) {
    // Adding a listener twice has no effect, so it is told once per event. The pointers are not
    // owned: a listener must be removed before it is destroyed.
    if (listener != nullptr && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void LocalRewardedAdService::RemoveListener(IRewardedAdListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void LocalRewardedAdService::Queue(Kind kind, std::string_view adUnitId) {
    pending_.push_back({kind, std::string(adUnitId)});
}

AdInfo LocalRewardedAdService::Info(const std::string& adUnitId) const {
    return {adUnitId, "Local", "local", "local-creative", "REWARDED", RevenuePerImpression};
}

void LocalRewardedAdService::Advance(double seconds) {
    if (showing_) {
        // With ShowSeconds at 3.0 and steps of 1.0, the third call reaches 0.0 and queues Rewarded
        // before Hidden. Both go out in that same call, because the queue is taken below.
        secondsLeft_ -= seconds;
        if (secondsLeft_ <= 0.0) {
            showing_ = false;
            Queue(Kind::Rewarded, showingUnit_);
            Queue(Kind::Hidden, showingUnit_);
        }
    }
    // What a callback queues waits for the next frame, as a service's answers do.
    std::vector<Delivery> due;
    due.swap(pending_);
    for (const Delivery& delivery : due)
        Deliver(delivery);
}

void LocalRewardedAdService::Deliver(const Delivery& delivery) {
    // State changes before the listeners are told, so a callback already finds the service
    // initialized or the ad ready. Loading a unit that is already ready keeps one entry but is
    // still announced.
    if (delivery.kind == Kind::Initialized)
        initialized_ = true;
    if (delivery.kind == Kind::Loaded && !IsRewardedAdReady(delivery.adUnitId))
        ready_.push_back(delivery.adUnitId);
    const AdInfo info = Info(delivery.adUnitId);
    // A listener may leave while it is told.
    const std::vector<IRewardedAdListener*> listeners = listeners_;
    for (IRewardedAdListener* listener : listeners) {
        // Skips a listener that an earlier callback removed, whose object may already be gone; the
        // search compares pointers without following them.
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
            continue;
        switch (delivery.kind) {
            case Kind::Initialized:
                listener->OnSdkInitialized();
                break;
            case Kind::Loaded:
                listener->OnAdLoaded(delivery.adUnitId, info);
                break;
            case Kind::Displayed:
                listener->OnAdDisplayed(delivery.adUnitId, info);
                break;
            case Kind::RevenuePaid:
                listener->OnAdRevenuePaid(delivery.adUnitId, info);
                break;
            case Kind::DisplayFailed:
                listener->OnAdDisplayFailed(delivery.adUnitId, {-1, "The ad could not be shown (local)"},
                                            info);
                break;
            case Kind::Rewarded:
                listener->OnAdReceivedReward(delivery.adUnitId, info);
                break;
            case Kind::Hidden:
                listener->OnAdHidden(delivery.adUnitId, info);
                break;
        }
    }
}

namespace Services {

IRewardedAdService& RewardedAds() {
    return RewardedAdSlot().Get();
}
IRewardedAdService* SetRewardedAds(IRewardedAdService* service) {
    return RewardedAdSlot().Set(service);
}
LocalRewardedAdService& LocalRewardedAds() {
    return RewardedAdSlot().GetLocal();
}

}  // namespace Services
}  // namespace Orvane::Engine

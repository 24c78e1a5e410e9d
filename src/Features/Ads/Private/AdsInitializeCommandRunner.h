/*
 * Declares the listener that stands between the ad service and the ads model. Run fills repo and
 * service_, the callbacks then act on the model found through repo, and the two public fields
 * about the showing carry what one callback leaves for the next.
 */
#pragma once

#include <string>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Services/RewardedAds.h"
#include "Features/Ads/AdsInitializeCommand.h"

namespace Orvane::Features::Ads {

class AdsRepository;
class AdsModel;

// Starts the mediation service at start-up and answers its callbacks for the game's ads model.
class AdsInitializeCommandRunner final : public Core::CommandRunnerSubsystem<AdsInitializeCommand>,
                                         public Engine::IRewardedAdListener {
public:
    // Found by Run and not owned; while it is null, Model returns nullptr.
    AdsRepository* repo = nullptr;
    // Set by OnAdDisplayed and emptied by ClearDisplay; OnAdHidden reports the watch time under
    // it.
    std::string currentAdUnitId;
    // True from the reward until ClearDisplay or the next OnAdDisplayed.
    bool rewardReceived = false;

    void Run(AdsInitializeCommand command, Core::GameContext& ctx) override;
    // Also stops listening to the service.
    void Dispose() override;

    void OnSdkInitialized() override;
    void OnAdLoaded(const std::string& adUnitId, const Engine::AdInfo& info) override;
    void OnAdLoadFailed(const std::string& adUnitId, const Engine::AdErrorInfo& error) override;
    void OnAdDisplayed(const std::string& adUnitId, const Engine::AdInfo& info) override;
    void OnAdClicked(const std::string& adUnitId, const Engine::AdInfo& info) override;
    void OnAdRevenuePaid(const std::string& adUnitId, const Engine::AdInfo& info) override;
    void OnAdHidden(const std::string& adUnitId, const Engine::AdInfo& info) override;
    void OnAdDisplayFailed(const std::string& adUnitId, const Engine::AdErrorInfo& error,
                           const Engine::AdInfo& info) override;
    void OnAdReceivedReward(const std::string& adUnitId, const Engine::AdInfo& info) override;

private:
    AdsModel* Model() const;
    void Send(const char* value);
    void ClearDisplay();

    // The service being listened to; null before Run and after Dispose.
    Engine::IRewardedAdService* service_ = nullptr;
};

}  // namespace Orvane::Features::Ads

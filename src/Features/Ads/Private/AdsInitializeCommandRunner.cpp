/*
 * Links the ad service to the game's ads model and reports what happens to analytics. Run
 * configures the service, listens to it and initializes it; from then on the callbacks drive the
 * model. A showing normally goes from OnAdDisplayed through OnAdReceivedReward, if the reward was
 * earned, to OnAdHidden, with currentAdUnitId and rewardReceived carrying its state until
 * ClearDisplay. The callbacks look the model up through repo each time and leave out their work on
 * it when there is none.
 */
#include "Features/Ads/Private/AdsInitializeCommandRunner.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Saving/SaveCommands.h"
#include "Engine/Log.h"
#include "Engine/Services/AttributionService.h"
#include "Engine/Time.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/RevenueCommands.h"
#include "Features/GameData/PlayerDataModel.h"

namespace Orvane::Features::Ads {

using Analytics::AnalyticsCommand;

AdsModel* AdsInitializeCommandRunner::Model() const {
    return repo != nullptr ? repo->model.get() : nullptr;
}

void AdsInitializeCommandRunner::Send(const char* value) {
    Core::ExecuteImmediate(*gameContext, AnalyticsCommand::CreateWithSnapshot("REWARD", value, *gameContext));
}

void AdsInitializeCommandRunner::Run(AdsInitializeCommand, Core::GameContext& ctx) {
    repo = ctx.Find<AdsRepository>();
    AdsModel* model = Model();
    if (model == nullptr) {
        Engine::Log::Error("The game has no rewarded ads to start");
        return;
    }
    model->UpdateWeights(ctx);
    // A second Run would otherwise leave this listener registered twice, or still on a former
    // service.
    if (service_ != nullptr)
        service_->RemoveListener(this);
    service_ = &Engine::Services::RewardedAds();
    service_->SetHasUserConsent(true);
    service_->SetDoNotSell(false);
    // The listener and the key are in place before Initialize, so OnSdkInitialized is not missed
    // even if the service answers at once.
    service_->AddListener(this);
    service_->SetSdkKey(model->staticData->sdkKey);
    service_->Initialize();
    Core::ExecuteImmediate(ctx, AnalyticsCommand::Create("SystemInitialized", "AdsInitializeCommand", ""));
}

void AdsInitializeCommandRunner::Dispose() {
    if (service_ != nullptr)
        service_->RemoveListener(this);
    // A device identifier that arrives after this no longer matches service_ and is dropped.
    service_ = nullptr;
    CommandRunnerSubsystem::Dispose();
}

void AdsInitializeCommandRunner::OnSdkInitialized() {
    // This opens the gate in AdsModel::Update, where loading and the offer timers wait for it.
    if (AdsModel* model = Model())
        model->initialized = true;
    Engine::IRewardedAdService* service = service_;
    Engine::Services::Attribution().RequestDeviceId([this, service](std::string id) {
        // The runner may have stopped listening before the identifier came.
        if (id.empty() || service == nullptr || service_ != service)
            return;
        Engine::Log::Info(fmt::format("[ADS] Device id - {0}", id));
        service->SetUserId(id);
    });
}

void AdsInitializeCommandRunner::OnAdLoaded(const std::string&, const Engine::AdInfo&) {
    if (AdsModel* model = Model()) {
        // requested stays true, which keeps Update from loading a second ad on top of this one.
        model->retryAttempt = 0;
        model->loaded = true;
    }
    Send("LOADED");
}

void AdsInitializeCommandRunner::OnAdLoadFailed(const std::string&, const Engine::AdErrorInfo&) {
    if (AdsModel* model = Model()) {
        // Counted before the delay is worked out: the first failure waits 2 s, the third 8 s.
        // Unless requested is cleared as well, Update would not try again.
        ++model->retryAttempt;
        model->loadingDelay = AdsModel::LoadDelay(model->retryAttempt);
        model->requested = false;
    }
    Send("LOAD FAILED");
}

void AdsInitializeCommandRunner::OnAdDisplayed(const std::string& adUnitId, const Engine::AdInfo&) {
    currentAdUnitId = adUnitId;
    // A flag left over from an earlier showing would keep this one from being paid.
    rewardReceived = false;
    const AdsModel* model = Model();
    Core::ExecuteImmediate(
        *gameContext, AnalyticsCommand::CreateWithSnapshot(
                          "REWARD", "DISPLAYED", model != nullptr ? model->reward.key : "", *gameContext));
}

void AdsInitializeCommandRunner::OnAdClicked(const std::string&, const Engine::AdInfo&) {
    const AdsModel* model = Model();
    Core::ExecuteImmediate(*gameContext,
                           AnalyticsCommand::CreateWithSnapshot(
                               "REWARD", "CLICKED", model != nullptr ? model->reward.key : "", *gameContext));
}

void AdsInitializeCommandRunner::ClearDisplay() {
    currentAdUnitId.clear();
    rewardReceived = false;
    if (AdsModel* model = Model()) {
        model->adDisplayedTime = 0.0;
        // Lowered so that the next Watch notes its own start time.
        model->adDisplayTimeRegistered = false;
    }
}

void AdsInitializeCommandRunner::OnAdDisplayFailed(const std::string&, const Engine::AdErrorInfo&,
                                                   const Engine::AdInfo&) {
    // Watch has already marked the ad as used although it did not appear, so loading has to start
    // afresh.
    if (AdsModel* model = Model())
        model->ResetLoad();
    ClearDisplay();
    Send("DISPLAY FAILED");
}

void AdsInitializeCommandRunner::OnAdReceivedReward(const std::string&, const Engine::AdInfo&) {
    AdsModel* model = Model();
    // A reward told twice for one showing pays once.
    if (model == nullptr || rewardReceived)
        return;
    // Raised before paying, so a report that comes in while the reward is being granted is ignored
    // too.
    rewardReceived = true;
    model->GiveReward(*gameContext);
    // Counted before the events go out, so that "TOTAL REWARDS" includes this ad.
    model->data->watchedRewards->Value(model->data->watchedRewards->Value() + 1);
    const std::string key(model->adsModel != nullptr ? model->adsModel->Key() : std::string_view{});
    Core::ExecuteImmediate(*gameContext,
                           AnalyticsCommand::CreateWithSnapshot("REWARD", "WATCHED", key, *gameContext));
    Core::ExecuteImmediate(
        *gameContext, AnalyticsCommand::CreateWithSnapshot(
                          "REWARD", "TOTAL REWARDS", model->data->watchedRewards->Value(), *gameContext));
    // A paid-out ad must survive a crash right after it.
    Core::Execute(*gameContext, Core::ImmediateSaveCommand{});
}

void AdsInitializeCommandRunner::OnAdHidden(const std::string&, const Engine::AdInfo&) {
    Send("HIDDEN");
    AdsModel* model = Model();
    if (model != nullptr)
        model->ResetLoad();
    // An ad closed before its reward sends no watch time. With a start at 100 s and an end at 130
    // s, 30 s is reported.
    if (model != nullptr && rewardReceived && !currentAdUnitId.empty()) {
        const double now = Engine::Time::unscaledTime();
        Core::ExecuteImmediate(*gameContext,
                               AnalyticsCommand::CreateMachineLearningAdsEvent(
                                   currentAdUnitId, now - model->adDisplayedTime, *gameContext));
        Engine::Log::Info(
            fmt::format("[ADS] Ad hidden time - Display - {0} - Current: {1}", model->adDisplayedTime, now));
    }
    // Comes last, because the duration above needs the start time and the ad unit that this
    // clears.
    ClearDisplay();
}

void AdsInitializeCommandRunner::OnAdRevenuePaid(const std::string&, const Engine::AdInfo& info) {
    if (auto* player = gameContext->Find<GameData::PlayerDataModel>()) {
        player->impressions->Value(player->impressions->Value() + 1);
        player->adRevenue->Value(player->adRevenue->Value() + static_cast<float>(info.revenue));
        // Revenue per thousand impressions: 0.02 over 4 impressions gives 5. The impression is
        // counted first, so a new player's first ad divides by 1 and not by 0.
        player->ecpm->Value(player->adRevenue->Value() / static_cast<float>(player->impressions->Value()) *
                            1000.0f);
    }
    Analytics::AdRevenueCommand revenue;
    revenue.revenue = info.revenue;
    revenue.currency = "USD";
    revenue.networkName = info.networkName;
    revenue.adUnitIdentifier = info.adUnitIdentifier;
    revenue.placement = info.placement;
    revenue.creativeId = info.creativeIdentifier;
    revenue.adFormat = info.adFormat;
    Core::ExecuteImmediate(*gameContext, revenue);
    Send("PAID");
    Core::ExecuteImmediate(*gameContext, AnalyticsCommand::CreateWithSnapshot("ADS", "PAID", *gameContext));
}

}  // namespace Orvane::Features::Ads

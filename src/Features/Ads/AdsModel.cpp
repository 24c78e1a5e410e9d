/*
 * Runs the rewarded ads of a game: Update requests an ad, draws a timed offer once the cooldown is
 * over and an ad is loaded, and lets the offer run out. Watch remembers who asked and shows the
 * ad; GiveReward later pays that requester, be it the model's own offer or a store pack held by
 * StoreAds. Loading hangs on loaded, requested and loadingDelay, which Update shares with Watch,
 * ResetLoad and the service's callbacks. Init must come first, as Watch and Update read staticData
 * unchecked, and Update stands still until initialized is set.
 */
#include "Features/Ads/AdsModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Services/RewardedAds.h"
#include "Engine/Time.h"
#include "Features/AB/AbTestsUtility.h"
#include "Features/Ads/AdsRepository.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Ads {

namespace {

bool SkipAds() {
    return Game::CheatVariables::Current().skipAds;
}

}  // namespace

double IncomePerSecond(Core::GameContext& ctx, std::string_view currency) {
    auto* resources = ctx.Find<GameResources::ResourcesRepository>();
    if (resources == nullptr)
        return 0.0;
    try {
        return resources->ModelOf(currency).data->gps->Value();
    } catch (const std::out_of_range&) {
        return 0.0;
    }
}

AdsModel* AdsRepository::Find(Core::GameContext& ctx) {
    AdsRepository* repository = ctx.Find<AdsRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

void AdsRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    ctx.Set<Store::IStoreAds>(&storeAds_);
    published_ = true;
}

void AdsRepository::Dispose(Core::GameContext& ctx) {
    // published_ is set only once Init got through, so a repository whose Init threw withdraws
    // nothing here. The store's entry goes before the base class is disposed, the reverse of Init.
    if (published_) {
        ctx.Unset<Store::IStoreAds>(&storeAds_);
        published_ = false;
    }
    SingleRepository::Dispose(ctx);
}

bool AdsRepository::StoreAds::CanWatch(Core::GameContext& ctx) {
    const AdsModel* model = Find(ctx);
    return model != nullptr && model->CanWatch(ctx);
}

void AdsRepository::StoreAds::Watch(Core::GameContext& ctx, Store::IAdPack& pack) {
    AdsModel* model = Find(ctx);
    if (model == nullptr)
        return;
    // Stored before the call, because with ads skipped the model calls GiveRewards from inside
    // Watch. Only the pointer is kept, so the pack has to live until it is paid or replaced.
    pack_ = &pack;
    model->Watch(ctx, this);
}

std::string_view AdsRepository::StoreAds::Key() const {
    return pack_ != nullptr ? pack_->Key() : std::string_view{};
}

void AdsRepository::StoreAds::GiveRewards(Core::GameContext& ctx) {
    // The pack is forgotten before it is paid, so a second call pays nothing and a watch started
    // while paying is not wiped afterwards.
    if (Store::IAdPack* pack = std::exchange(pack_, nullptr))
        pack->GiveRewards(ctx);
}

void AdsModel::Init(AdsData* data, AdsConfig* staticData, AdsBalance* balance) {
    BaseModel::Init(data, staticData, balance);
    if (staticData == nullptr)
        throw std::logic_error("The rewarded ads have no configuration");
    cooldown = staticData->cooldown;
    loadingDelay = 0.0;
}

bool AdsModel::CanWatch(Core::GameContext&) const {
    return Engine::Services::RewardedAds().IsRewardedAdReady(staticData->adUnit);
}

void AdsModel::Watch(Core::GameContext& ctx, IAdsModel* requester) {
    // GiveReward pays through this pointer when the reward is reported, which can be after Watch
    // has returned, so the requester has to stay alive.
    adsModel = requester;
    if (SkipAds()) {
        if (requester != nullptr)
            requester->GiveRewards(ctx);
        return;
    }
    Engine::IRewardedAdService& service = Engine::Services::RewardedAds();
    if (!service.IsRewardedAdReady(staticData->adUnit)) {
        loaded = false;
        requested = false;
        return;
    }
    if (!adDisplayTimeRegistered) {
        adDisplayedTime = Engine::Time::unscaledTime();
        adDisplayTimeRegistered = true;
        Engine::Log::Info(fmt::format("[ADS] Ad display time - {0}", adDisplayedTime));
    }
    service.ShowRewardedAd(staticData->adUnit);
    show.Value(false);
    cooldown = staticData->cooldown;
    // requested is left as it was, normally true, so Update starts no second load during the ad;
    // ResetLoad clears it afterwards.
    loaded = false;
}

double AdsModel::GetRewardAmount(Core::GameContext& ctx, std::string_view currency) const {
    // An income of 2 gives 2 x 60 x 5 = 600, or 2400 for "ItemToken", before the multiplier and
    // the rounding.
    double amount = IncomePerSecond(ctx, currency) * 60.0 * 5.0;
    if (currency == "ItemToken")
        amount *= 4.0;
    amount *= AB::AbTestsUtility::GetAdRewardMultiplierByAB(ctx);
    return Core::FloatExtension::CircleNumber(amount);
}

void AdsModel::GiveReward(Core::GameContext& ctx) {
    if (adsModel != nullptr)
        adsModel->GiveRewards(ctx);
}

void AdsModel::GiveRewards(Core::GameContext& ctx) {
    // Nothing was on offer: a requester that is not the offer asked with the model itself.
    if (reward.key.empty())
        return;
    const double amount = reward.value * Game::CheatVariables::Current().resMult;
    rewardAmountEvent = amount;
    rewardAmountKeyEvent = reward.key;
    GameResources::ResourceData granted(reward.key, amount, reward.icon);
    if (auto* resources = ctx.Find<GameResources::ResourcesRepository>())
        GameResources::Add(*resources, granted);
    show.Value(false);
    cooldown = staticData->cooldown;
    loaded = false;
    GameReward::Show(GameReward::Reward(granted), ctx);
}

WeightData& AdsModel::Weight(int32_t index) {
    // Entries are appended until the index exists: with one entry and index 3, entries 1, 2 and 3
    // are created.
    while (data->weightData->values.length <= index) {
        WeightData& created = data->weightData->GetOrCreate(data->weightData->values.length);
        created.weight->Value(0.0f);
        created.count->Value(1);
    }
    return data->weightData->GetOrCreate(index);
}

void AdsModel::UpdateWeights(Core::GameContext& ctx) {
    for (int32_t i = 0; i < static_cast<int32_t>(staticData->possibleRewards.size()); ++i) {
        WeightData& entry = Weight(i);
        // Only weights near 0 are set again, so a weight that ProcessOffer has lowered, which is
        // at least 0.5, keeps its value.
        if (std::abs(entry.weight->Value()) < 0.01f)
            entry.weight->Value(IncomePerSecond(ctx, staticData->possibleRewards[i]) > 0.0 ? 1.0f : 0.0f);
    }
}

void AdsModel::ProcessOffer(int32_t result) {
    if (result != 0)
        return;
    for (int32_t i = 0; i < data->weightData->values.length; ++i) {
        WeightData& entry = data->weightData->GetOrCreate(i);
        entry.count->Value(entry.count->Value() + 1);
    }
    WeightData& offered = Weight(idxOffer);
    offered.count->Value(0);
    // A weight of 1 falls to 0.9 and then to about 0.82; the floor stops the fall at 0.5 and lifts
    // a weight of 0 to 0.5.
    const float weight = std::pow(offered.weight->Value(), 0.9f) * 0.9f;
    offered.weight->Value(weight < 0.5f ? 0.5f : weight);
}

bool AdsModel::GetRandomOffer(Core::GameContext& ctx) {
    currencies.clear();
    for (const std::string& currency : staticData->possibleRewards)
        if (IncomePerSecond(ctx, currency) > 0.0)
            currencies.push_back(currency);
    if (currencies.empty())
        return false;
    const std::string& key = currencies[static_cast<std::size_t>(
        Engine::Random::Global().Range(0, static_cast<int32_t>(currencies.size())))];
    reward = GameResources::ResourceData(key, GetRewardAmount(ctx, key));
    reward.Construct(ctx);
    return true;
}

double AdsModel::LoadDelay(int32_t retryAttempt) {
    // The cap is on the exponent: 3 failures give 8 s, while 9 count as 6 and give 64 s.
    return std::pow(2.0, std::min(6, retryAttempt));
}

void AdsModel::ResetLoad() {
    requested = false;
    loaded = false;
    retryAttempt = 0;
    loadingDelay = 1.0;
}

void AdsModel::Update(Core::GameContext& ctx, float dt) {
    if (!initialized)
        return;
    loadingDelay -= dt;
    // requested stays set while a load is under way and after it succeeds, so one load is asked
    // for at a time; a failed load or ResetLoad clears it.
    if (!loaded && loadingDelay <= 0.0 && !requested) {
        Engine::Services::RewardedAds().LoadRewardedAd(staticData->adUnit);
        requested = true;
    }
    cooldown -= dt;
    const bool skipAds = SkipAds();
    // The cooldown goes on falling below 0 while no ad is loaded, so an offer can appear in the
    // first frame after one arrives.
    if (cooldown <= 0.0f && (loaded || skipAds)) {
        // With nothing earning there is nothing to offer: wait a whole cooldown again.
        if (GetRandomOffer(ctx)) {
            remainingTime.Value(staticData->showingTime);
            show.Value(true);
            if (!skipAds)
                Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(
                                                "REWARD", "ButtonShown", reward.key, ctx));
        }
        // Counted from the offer's start: with a cooldown of 120 s and a showingTime of 30 s, an
        // expired offer is followed by at least 90 s without one.
        cooldown = staticData->cooldown;
    }
    if (show.Value()) {
        remainingTime.Value(remainingTime.Value() - dt);
        if (remainingTime.Value() <= 0.0f) {
            ProcessOffer(0);
            show.Value(false);
        }
    }
}

}  // namespace Orvane::Features::Ads

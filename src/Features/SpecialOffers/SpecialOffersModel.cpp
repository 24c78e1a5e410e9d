/*
 * Activates, times, sells and ends the district offers, keeping their progress in the save. A
 * district change picks an offer by index, stamps its start time and queues its window;
 * UpdateExpiry then counts it down until it runs out or is found bought. The saved active flag and
 * offerIdx together name the current offer, and ActiveOffer is the checked way to read them. The
 * repository registers the models with the store, which pays out through GiveReward. Init has to
 * run before the other methods, as they use the saved data.
 */
#include "Features/SpecialOffers/SpecialOffersModel.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/SpecialOffers/SpecialOfferProcess.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"

namespace Orvane::Features::SpecialOffers {

// The weapon goes first, then the rest in config order. The caller owns the rented list and must
// release it to the pool or pass it on.
std::unique_ptr<Game::RewardList> SpecialOfferModel::GetRewards(Core::GameContext&) const {
    std::unique_ptr<Game::RewardList> rewards = Core::ListPool<Game::Reward>::Rent();
    Core::Add(*rewards, staticData->newWeaponReward);
    for (const Game::Reward& reward : staticData->allRewards)
        Core::Add(*rewards, reward);
    return rewards;
}

// The time left is not checked, so a purchase completed after the offer ran out still pays. The
// shared active flag is left alone here; the next UpdateExpiry sees expired and clears it.
bool SpecialOfferModel::GiveReward(Core::GameContext& ctx, const Store::StorePurchase&) {
    std::unique_ptr<Game::RewardList> rewards = GetRewards(ctx);
    GameReward::Apply(*rewards, ctx);
    // Show takes the list over, so Apply has to come first.
    GameReward::Show(std::move(rewards), ctx);
    data->expired->Value(true);
    data->bought->Value(true);
    return true;
}

void SpecialOffersModel::Init(SpecialOffersData* data, SpecialOffersConfig* staticData,
                              SpecialOffersBalance* balance) {
    BaseModel::Init(data, staticData, balance);
    // A second Init starts from an empty list instead of adding the offers twice.
    specialOfferModels.clear();
    if (staticData == nullptr)
        return;
    for (SpecialOfferConfig& config : staticData->specialOfferConfigs) {
        auto offer = std::make_unique<SpecialOfferModel>();
        // The model points at this config element, so the config's vector must not grow or move
        // its elements afterwards. The models keep its order, which is what offerIdx counts in.
        offer->Init(&data->specialOffers->GetOrCreate(config.key), &config, balance);
        specialOfferModels.push_back(std::move(offer));
    }
}

void SpecialOffersModel::UpdateActiveSpecialOffer(int32_t oldDistrict, int32_t newDistrict,
                                                  Core::GameContext& ctx) {
    // A repeated district must not restart the running offer's time.
    if (newDistrict == oldDistrict)
        return;
    // District 2 gives index 0 and district 20 gives 18. Districts without an offer return before
    // the running one is touched, so it stays active.
    const int32_t i = newDistrict - 2;
    if (i < 0)
        return;
    if (i >= static_cast<int32_t>(specialOfferModels.size())) {
        Engine::Log::Error(fmt::format("Special offer not found - {0}", i));
        return;
    }
    if (data->active->Value()) {
        const int32_t previous = data->offerIdx->Value();
        if (previous >= 0 && previous < static_cast<int32_t>(specialOfferModels.size()))
            specialOfferModels[static_cast<std::size_t>(previous)]->sub.Dispose();
        data->active->Value(false);
    }
    SpecialOfferModel& offer = *specialOfferModels[static_cast<std::size_t>(i)];
    offer.data->startTime->Value(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
    data->offerIdx->Value(i);
    // Set after the index and start time, so whoever reacts to it sees the new offer, and before
    // the process is queued, which needs an active offer to show.
    data->active->Value(true);
    Core::ExecuteProcess(ctx, SpecialOfferProcess{});
}

SpecialOfferModel* SpecialOffersModel::ActiveOffer() const {
    if (data == nullptr || !data->active->Value())
        return nullptr;
    const int32_t i = data->offerIdx->Value();
    // A save edited by hand may point anywhere.
    if (i < 0 || i >= static_cast<int32_t>(specialOfferModels.size()))
        return nullptr;
    return specialOfferModels[static_cast<std::size_t>(i)].get();
}

int64_t SpecialOffersModel::TimeLeft(int64_t totalSeconds) const {
    const SpecialOfferModel* offer = ActiveOffer();
    if (offer == nullptr || offer->data->expired->Value())
        return 0;
    // Started at 1000 with 172800 seconds to run, at 100000 it has 73800 left.
    const int64_t left = offer->data->startTime->Value() + offer->staticData->duration - totalSeconds;
    return left > 0 ? left : 0;
}

void SpecialOffersModel::UpdateExpiry(int64_t totalSeconds) {
    if (!data->active->Value())
        return;
    SpecialOfferModel* offer = ActiveOffer();
    // Catches a bought offer, and an index that leads to no offer, so the active flag does not
    // stay set for them.
    if (offer == nullptr || offer->data->expired->Value()) {
        data->active->Value(false);
        return;
    }
    const int64_t left = offer->data->startTime->Value() + offer->staticData->duration - totalSeconds;
    // Written before expired, so the timer text updates before the window is told to close. The
    // value is not held at zero and can be negative when time jumps past the end.
    offer->remainingTime.Value(left);
    if (left <= 0) {
        offer->data->expired->Value(true);
        data->active->Value(false);
    }
}

void SpecialOffersRepository::Init(Core::GameContext& ctx) {
    // Must come first, as the lines below use the model.
    SingleRepository::Init(ctx);
    Core::KeyBin<Store::IStoreProduct*>& products = ctx.GetKeyBin<Store::IStoreProduct*>();
    products_.ToBin(ctx.GetBin<Store::IStorePurchaseGroup*>(), model.get());
    for (const std::unique_ptr<SpecialOfferModel>& offer : model->specialOfferModels)
        if (!products_.ToKeyBin(products, Core::StringHash(offer->ProductId()), offer.get()))
            Engine::Log::Error(fmt::format("The store product {} is registered twice", offer->ProductId()));
}

int32_t SpecialOffersModel::PurchaseCount() const {
    int32_t count = 0;
    for (const std::unique_ptr<SpecialOfferModel>& offer : specialOfferModels)
        count += offer->data->bought->Value() ? 1 : 0;
    return count;
}

// Adds to the text without clearing it, each line led by a line break.
void SpecialOffersModel::Report(std::string& text, Core::GameContext& ctx) const {
    SpecialOfferModel* active = ActiveOffer();
    if (active == nullptr) {
        text += "\noffers: none active";
        return;
    }
    const int64_t left = TimeLeft(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
    text += fmt::format("\noffers: {} \"{}\" {} active, {} s left:", active->staticData->key,
                        active->staticData->title, active->ProductId(), left);
    std::unique_ptr<Game::RewardList> rewards = active->GetRewards(ctx);
    for (int32_t i = 0; i < rewards->length; ++i) {
        const Game::IReward& reward = *rewards->data[i];
        text += fmt::format("\n  {} {}", reward.Key(), Core::FloatExtension::Format(reward.Amount()));
    }
    Core::ListPool<Game::Reward>::Release(std::move(rewards));
}

// Gives null before the repository or its model exists, so callers have to check.
SpecialOffersModel* SpecialOffersRepository::Find(Core::GameContext& ctx) {
    SpecialOffersRepository* repository = ctx.Find<SpecialOffersRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

}  // namespace Orvane::Features::SpecialOffers

/*
 * Runs the store's resource packs: what they cost, how much they give, when they can be bought and
 * what a purchase changes. StoreModel::Init pairs each configured pack with its saved record and
 * builds one model for it. Buy checks CanBuy, then takes the gems, marks a free pack as taken or
 * hands over to the ads; free and gem packs end in GiveReward, which pays out and raises the
 * counters. Those counters feed back into the next ticket price, the ad limit and the purchase
 * total.
 */
#include "Features/Store/StoreModel.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/Push/PushNotifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Features/Store/IStorePurchaseGroup.h"
#include "Features/Store/StoreProducts.h"
#include "Features/User/UserRepository.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/Keys/PushKeys.h"

namespace Orvane::Features::Store {

namespace {

using GameResources::CostList;
using GameResources::ResourceData;
using GameResources::ResourcesRepository;

constexpr int32_t ResourcePushHours = 8;

// Record i belongs to configuration i, so inserting or reordering packs would attach saved
// counters to the wrong ones. Missing records are created, and clearing first keeps a repeated
// Init from doubling the list. The models point into the configuration vector, which must not be
// resized afterwards.
void BindPacks(StorePacks& models, std::vector<StoreResourceConfig>& configs,
               Core::ListDataModel<StoreResourceData>& records, StoreBalance* balance) {
    models.clear();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        auto& model = *models.emplace_back(std::make_unique<StoreResourceModel>());
        model.Init(&records.GetOrCreate(static_cast<int32_t>(i)), &configs[i], balance);
    }
}

// With needsIncome, a ready free pack counts only if its currency has income, as an income-based
// pack would otherwise give nothing.
bool AnyReady(const StorePacks& packs, Core::GameContext& ctx, bool needsIncome) {
    for (const auto& pack : packs)
        if (pack->IsFree() && pack->data->ready->Value() && (!needsIncome || pack->HasIncome(ctx)))
            return true;
    return false;
}

}  // namespace

// Only the ticket prices depend on n, the number of the purchase: the first costs 10 gems, the
// fourth 40. A key without a price gets the largest double, which keeps the pack out of reach
// instead of making it free.
double StoreBalance::GemCost(int32_t n, std::string_view key) {
    if (key == "Bucks2" || key == "itemCoins2" || key == "companionCoin2")
        return 50.0;
    if (key == "Bucks3" || key == "itemCoins3" || key == "companionCoin3")
        return 200.0;
    if (key == "Bucks4" || key == "itemCoins4" || key == "companionCoin4")
        return 500.0;
    if (key == "heist_ticket_2" || key == "lab_ticket_2")
        return 10.0 * n;
    return std::numeric_limits<double>::max();
}

// The list is rented from a pool; the caller owns it and has to release it, as CanBuy and Buy do.
std::unique_ptr<CostList> StoreBalance::GetResourceCost(int32_t n, std::string_view key) const {
    std::unique_ptr<CostList> cost = Core::ListPool<ResourceData>::Rent();
    Core::Add(*cost, ResourceData(std::string(Keys::CurrencyKeys::HARD), GemCost(n, key)));
    return cost;
}

bool StoreResourceModel::HasIncome(Core::GameContext& ctx) const {
    return ResourcesRepository::Of(ctx).ModelOf(staticData->currency).data->gps->Value() > 0.0;
}

double StoreResourceModel::GetAmount(Core::GameContext& ctx) const {
    if (!staticData->byGps)
        return staticData->value;
    const double gps = ResourcesRepository::Of(ctx).ModelOf(staticData->currency).data->gps->Value();
    // Income of 2.5 per second with a value of 15 gives 37.5, floored to 37 before the final
    // rounding helper. Without income the product is 0.
    return Core::FloatExtension::CircleNumberStrong(std::floor(gps * staticData->value));
}

std::unique_ptr<CostList> StoreResourceModel::GetCost() const {
    // Prices the next purchase, hence the plus one: after three purchases lab_ticket_2 is priced
    // with n = 4, at 40 gems.
    return balance->GetResourceCost(data->purchases->Value() + 1, staticData->key);
}

bool StoreResourceModel::CanBuy(Core::GameContext& ctx) {
    // A free pack depends on its saved ready flag alone; the cooldown is not examined here.
    if (IsFree())
        return data->ready->Value();
    if (IsAd()) {
        IStoreAds* ads = ctx.Find<IStoreAds>();
        // The limit counts finished purchases: with a limit of 3, a count of 2 still allows one
        // more and a count of 3 does not.
        return ads != nullptr && ads->CanWatch(ctx) && data->purchases->Value() < staticData->limit;
    }
    std::unique_ptr<CostList> cost = GetCost();
    const bool enough = ResourcesRepository::Of(ctx).IsEnough(*cost, ctx, true, true);
    // Released after the check and before returning, so each call gives its rented list back.
    Core::ListPool<ResourceData>::Release(std::move(cost));
    return enough;
}

void StoreResourceModel::Buy(Core::GameContext& ctx) {
    if (!CanBuy(ctx))
        return;
    if (IsAd()) {
        // The ads pay out later through GiveRewards.
        if (IStoreAds* ads = ctx.Find<IStoreAds>(); ads != nullptr && ads->CanWatch(ctx))
            ads->Watch(ctx, *this);
        // Returns without a reward or a counter change, since the advertisement has not been
        // watched yet.
        return;
    }
    if (IsFree()) {
        // The pack is marked as taken before the notification commands are sent, so they don't
        // find it still ready.
        data->lastPurchase->Value(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
        data->ready->Value(false);
        Core::Execute(ctx, Notifications::UpdateNotificationCommand{{}, Notifications::Keys::STORE});
        Core::Execute(ctx, Notifications::Push::CreateNotificationsCommand{
                               {}, std::string(Keys::PushKeys::RESOURCE_PUSH), ResourcePushHours});
    } else {
        // The price is computed again before GiveReward raises the purchase count, so the gems
        // removed match the price CanBuy checked.
        std::unique_ptr<CostList> cost = GetCost();
        GameResources::Remove(ResourcesRepository::Of(ctx), *cost);
        Core::ListPool<ResourceData>::Release(std::move(cost));
    }
    GiveReward(ctx);
}

void StoreResourceModel::GiveReward(Core::GameContext& ctx) {
    // Computed once, so the amount added and the amount shown are the same.
    const double amount = GetAmount(ctx);
    GameResources::Add(ResourcesRepository::Of(ctx), ResourceData(staticData->currency, amount));
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    ResourceData reward(staticData->currency, amount);
    reward.Construct(ctx);
    Core::Add(*rewards, GameReward::Reward(std::move(reward)));
    // Show takes over the rented list, so it is not released here.
    GameReward::Show(std::move(rewards), ctx);
    Core::ExecuteImmediate(ctx,
                           Analytics::AnalyticsCommand::CreateWithSnapshot("Store", staticData->key, ctx));
    // Both counters rise by one, but only purchases is reset by ResetPurchases. The resource buy
    // window watches amount and closes when it changes.
    data->amount->Value(data->amount->Value() + 1);
    data->purchases->Value(data->purchases->Value() + 1);
    if (auto* user = ctx.Find<User::UserRepository>(); user != nullptr && user->model != nullptr)
        ++user->model->shopActivityLastMinute;
}

void StoreResourceModel::ResetPurchases() {
    // Ticket prices start again at n = 1 and the ad limit is available in full; the amount counter
    // is kept.
    data->purchases->Value(0);
}

void StoreModel::Init(StoreData* storeData, StoreConfig* config, StoreBalance* storeBalance) {
    // The base call comes first; the data, configuration and balance are used without a null check
    // and must outlive the models.
    BaseModel::Init(storeData, config, storeBalance);
    BindPacks(bucksModels, config->bucksConfigs, *storeData->bucksData, storeBalance);
    BindPacks(itemTokenModels, config->itemTokensConfig, *storeData->itemTokensData, storeBalance);
    BindPacks(companionTokensModel, config->companionTokensConfig, *storeData->companionTokensData,
              storeBalance);
    BindPacks(heistTicketModels, config->heistTicketsConfig, *storeData->heistTicketsData, storeBalance);
    BindPacks(labTicketModels, config->labTicketsConfig, *storeData->labTicketsData, storeBalance);
}

void StoreModel::SetTab(std::string tab) {
    data->tab->Value(std::move(tab));
}

// Adds up the registered purchase groups, the gem packs and the resource packs: 2, 1 and 3 give 6.
// Free and ad packs count too, and the total drops when pack purchases are reset.
int32_t StoreModel::GetTotalPurchasesCount(Core::GameContext& ctx) const {
    int32_t count = 0;
    const Core::Bin<IStorePurchaseGroup*>& groups = ctx.GetBin<IStorePurchaseGroup*>();
    for (int32_t i = 0; i < groups.elems.length; ++i)
        count += groups.elems.data[i]->PurchaseCount();
    for (int32_t i = 0; i < data->crystalData->values.length; ++i)
        count += data->crystalData->values.data[i]->amount->Value();
    for (const StorePacks* packs :
         {&bucksModels, &itemTokenModels, &companionTokensModel, &heistTicketModels, &labTicketModels})
        for (const auto& pack : *packs)
            count += pack->data->purchases->Value();
    return count;
}

bool StoreModel::AnyFreePackReady(Core::GameContext& ctx) const {
    // Money packs count even without income, token packs only with it; the ticket lists are not
    // consulted.
    return AnyReady(bucksModels, ctx, false) || AnyReady(itemTokenModels, ctx, true) ||
           AnyReady(companionTokensModel, ctx, true);
}

// Covers three currencies; any other, tickets included, gives null, which the buy window answers
// by hiding its tile.
const StorePacks* StoreModel::PacksOf(std::string_view currency) const {
    if (currency == Keys::CurrencyKeys::MONEY)
        return &bucksModels;
    if (currency == Keys::CurrencyKeys::ITEMTOKEN)
        return &itemTokenModels;
    if (currency == Keys::CurrencyKeys::COMPANIONTOKEN)
        return &companionTokensModel;
    return nullptr;
}

// The first match in list order wins. The pointer belongs to this model and is invalid after the
// next Init.
StoreResourceModel* StoreModel::Find(std::string_view key) const {
    for (const StorePacks* packs :
         {&bucksModels, &itemTokenModels, &companionTokensModel, &heistTicketModels, &labTicketModels})
        for (const auto& pack : *packs)
            if (pack->Key() == key)
                return pack.get();
    return nullptr;
}

// Takes the first pack that is large enough, so the catalogue should run from small to large. With
// 100, 500 and 1200 gems, a need of 300 gives index 1 and a need of 5000 gives the last, 2; an
// empty catalogue gives -1, which callers must check.
int32_t StoreModel::ChooseCrystalPack(double need) {
    const std::span<const CrystalConfig> packs = CrystalConfigs();
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].amount >= need)
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(packs.size()) - 1;
}

}  // namespace Orvane::Features::Store

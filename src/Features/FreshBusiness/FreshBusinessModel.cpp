/*
 * Runs the economy of a production business over its save record: paying to unlock it, moving
 * input from the wallet into stock, turning stock into output and crediting that output. Init
 * builds the stats and restores saved orders, then SetCtx adds the upgrade lines and the
 * subscriptions that keep the weighted restock amount current. Restock fills the stock, Step
 * drains it into the processed amount, and NewCollect pays that out. Upgrade levels feed back
 * through modifiers on the business's or the player's stats, which the destructor removes again.
 * The order queue keeps its models and its saved records as two lists in the same order.
 */
#include "Features/FreshBusiness/FreshBusinessModel.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/AB/ABModel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using GameResources::CostList;
using GameResources::ResourceData;
using GameResources::ResourcesRepository;

// Returns a rented price list to its pool; the caller's pointer is empty afterwards, so the list
// must not be read after this call.
void Release(std::unique_ptr<CostList> list) {
    Core::ListPool<ResourceData>::Release(std::move(list));
}

// Wall-clock seconds since the Unix epoch, not a steady clock, so a saved value still means
// something after a restart.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<Core::Stat> MakeStat(Core::StatType type, const char* name, double baseValue) {
    auto stat = std::make_unique<Core::Stat>(name, baseValue);
    stat->type = static_cast<int32_t>(type);
    return stat;
}

}  // namespace

std::unique_ptr<CostList> FreshBusinessQueueBalance::GetSkipCost(int64_t) {
    return GameResources::RentCost("Hard", 10.0);
}

void FreshBusinessQueueModel::Init(FreshBusinessQueueElemData* elem, FreshBusinessQueueConfig* config,
                                   FreshBusinessQueueBalance* queueBalance) {
    BaseModel::Init(elem, config, queueBalance);
}

// ---- upgrade lines

void FreshBusinessUpgradeModel::Init(FreshBusinessUpgradeData* upgradeData, FreshBusinessUpgradeConfig* config,
                                     FreshBusinessBalance* businessBalance) {
    // The modifier's callback keeps raw pointers to the balance and to this config entry, so both
    // must outlive the modifier. The entry sits inside the business config's vector, which
    // therefore must not grow or be reassigned while the lines exist.
    BaseModel::Init(upgradeData, config, businessBalance);
    const FreshBusinessBalance* b = businessBalance;
    const FreshBusinessUpgradeConfig* line = config;
    statModifier = std::make_unique<Core::StatModifier>(
        config->locKey, config->statType,
        [b, line](int32_t level) {
            return b->GetUpgradeValue(line->currencyKey, line->statType, level, line->maxLevel);
        },
        config->statModType, 0, std::string{}, std::string{}, false);
    Refresh();
}

// Passes the current level, not the next one, so the price changes as soon as the level does.
std::unique_ptr<CostList> FreshBusinessUpgradeModel::GetUpgradeCost() const {
    return balance->GetUpgradeCost(staticData->businessKey, staticData->currencyKey, staticData->statType,
                                   Level(), staticData->maxLevel);
}

bool FreshBusinessUpgradeModel::CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
    // A line at its top level stops here, before a price is worked out or the player can be
    // prompted about a shortage.
    if (IsMaxLevel())
        return false;
    std::unique_ptr<CostList> cost = GetUpgradeCost();
    const bool enough = ResourcesRepository::Of(ctx).IsEnough(*cost, ctx, withBuy, show);
    Release(std::move(cost));
    return enough;
}

bool FreshBusinessUpgradeModel::TryUpgrade(Core::GameContext& ctx, bool withBuy) {
    if (!CanUpgrade(ctx, withBuy, true))
        return false;
    // The price has to be taken before the level rises. Going from level 2 to 3 costs the price
    // for level 2; asked for after the next line, it would be the price for level 3.
    std::unique_ptr<CostList> cost = GetUpgradeCost();
    data->level->Value(Level() + 1);
    Refresh();
    GameResources::Remove(ResourcesRepository::Of(ctx), *cost);
    Release(std::move(cost));
    // Level() is read after the rise, so the event carries the level just reached.
    Core::ExecuteImmediate(
        ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(staticData->businessKey, staticData->key, Level(), ctx));
    return true;
}

void FreshBusinessUpgradeModel::Refresh() {
    statModifier->UpdateValue(Level());
}

// ---- the business

FreshBusinessModel::~FreshBusinessModel() {
    // These callbacks capture `this`, so they are cut off first; otherwise removing the modifiers
    // below could call back into a model being torn down.
    stockSub_.Dispose();
    weightSub_.Dispose();
    capacitySub_.Dispose();
    walletSub_.Dispose();
    for (const Core::Subscription<>& line : capacityLineSubs_)
        line.Dispose();
    for (std::size_t i = 0; i < upgrades.size() && i < modifierTargets_.size(); ++i) {
        // The stats hold raw pointers to modifiers owned by `upgrades`, and a player stat can
        // outlive this business, so the modifiers come off before the members are destroyed. The
        // stat is touched only while its watch still has something it is subscribed to.
        Target& target = modifierTargets_[i];
        if (target.stat != nullptr && target.watch.subscribable() != nullptr) {
            target.stat->RemoveModifier(upgrades[i]->statModifier.get());
            target.watch.Dispose();
        }
    }
}

void FreshBusinessModel::Init(BusinessDataModel* businessData, FreshBusinessConfig* config,
                              FreshBusinessBalance* businessBalance) {
    BaseModel::Init(businessData, config, businessBalance);
    // Efficiency starts at 1 because it multiplies the output. Capacity and Speed start at 0, so
    // without modifiers there is no room to restock and nothing is produced.
    capacity = MakeStat(Core::StatType::Capacity, "Capacity", 0.0);
    efficiency = MakeStat(Core::StatType::Efficiency, "Efficiency", 1.0);
    speed = MakeStat(Core::StatType::Speed, "Speed", 0.0);
    // A record used for the first time gets one queue slot; the flag keeps later loads from
    // resetting slots opened since.
    if (!data->inited->Value()) {
        data->inited->Value(true);
        data->queueSize->Value(1);
    }
    queueModels.clear();
    auto& saved = data->queueData->values;
    // `i` advances only past a kept order. Dropping one shifts the next into the same index, and
    // queueModels[i] stays matched to saved record i.
    for (int32_t i = 0; i < saved.length;) {
        FreshBusinessQueueElemData& elem = *saved.data[i];
        const std::string elemKey = elem.key->Value().value_or("");
        FreshBusinessQueueConfig* queueConfig = QueueConfigOf(elemKey);
        if (queueConfig == nullptr) {
            // An order of a queue no business has any more: drop it rather than refuse to start.
            Engine::Log::Error("Business '" + std::string(Engine::Printable(Key())) +
                               "' drops a saved order of the unknown queue '" +
                               std::string(Engine::Printable(elemKey)) + "'");
            data->queueData->RemoveAt(i);
            // Clamped at 0 in case the saved counter is lower than the number of records dropped.
            data->inQueue->Value(std::max(0, data->inQueue->Value() - 1));
            continue;
        }
        queueModels.push_back(MakeQueueModel(elem, *queueConfig));
        ++i;
    }
    resFromCoef.Value(balance->GetResFromMoney(staticData->outRes));
}

// Lines, targets and subscriptions are appended without clearing earlier ones, so a second call
// would add every modifier twice.
void FreshBusinessModel::SetCtx(Core::GameContext& context) {
    ctx = &context;
    std::size_t count = 3;
    AB::ABTestModel* test = nullptr;
    if (const auto* ab = context.Find<AB::ABModel>(); ab != nullptr && ab->TryGetAB("WithCoffeeShop", test) &&
                                                      ab->GetVariant("WithCoffeeShop") == "B")
        count = 6;
    // A business configured with fewer lines than the test asks for simply gets those it has.
    count = std::min(count, staticData->upgradeConfigs.size());
    auto* player = context.Find<Inventory::PlayerModel>();
    for (std::size_t i = 0; i < count; ++i) {
        auto upgrade = std::make_unique<FreshBusinessUpgradeModel>();
        FreshBusinessUpgradeData& entry = data->upgradesData->GetOrCreate(static_cast<int32_t>(i));
        upgrade->Init(&entry, &staticData->upgradeConfigs[i], balance);
        // Stays null for a Mansion line, or for a Character line when there is no player. Such a
        // line still has its level and price, but its modifier is attached to no stat here.
        Core::Stat* target = nullptr;
        const FreshBusinessUpgradeConfig& line = staticData->upgradeConfigs[i];
        if (line.upgradeTarget == UpgradeTarget::Business)
            target = &GetStat(line.statType);
        else if (line.upgradeTarget == UpgradeTarget::Character && player != nullptr)
            Core::TryGetValue(player->stats, static_cast<int32_t>(line.statType), target);
        // Added even when there is no target, so that index i here always belongs to upgrades[i],
        // as the destructor expects.
        Target& kept = modifierTargets_.emplace_back();
        if (target != nullptr) {
            target->AddModifier(upgrade->statModifier.get());
            kept.stat = target;
            // The empty callback is deliberate: the subscription serves only to tell the
            // destructor whether the stat is still there.
            kept.watch = target->Subscribe([](const double&, const double&) {});
        }
        upgrades.push_back(std::move(upgrade));
    }
    stockSub_ = data->inStock->Subscribe([this](const double&, const double&) { GetWeightedValue(); });
    weightSub_ = data->weight->Subscribe([this](const double&, const double&) { GetWeightedValue(); });
    // The share follows what the player holds and what the business holds too, so the window never shows
    // a stale amount and a restock never moves one.
    capacitySub_ = capacity->Subscribe([this](const double&, const double&) { GetWeightedValue(); });
    for (const auto& line : upgrades)
        if (line->staticData->statType == Core::StatType::Capacity)
            capacityLineSubs_.push_back(line->statModifier->Subscribe([this] { GetWeightedValue(); }));
    if (auto* wallet = context.Find<ResourcesRepository>())
        walletSub_ = wallet->Subscribe([this] { GetWeightedValue(); });
}

Core::Stat& FreshBusinessModel::GetStat(Core::StatType type) {
    switch (type) {
        case Core::StatType::Capacity:
            return *capacity;
        case Core::StatType::Efficiency:
            return *efficiency;
        case Core::StatType::Speed:
            return *speed;
        default:
            throw std::out_of_range("A production business has no stat of type " +
                                    std::to_string(static_cast<int32_t>(type)));
    }
}

void FreshBusinessModel::Step(float dt) {
    const double stock = data->inStock->Value();
    if (stock <= 0.0)
        return;
    const double c = resFromCoef.Value();
    // Speed counts output units per second, so `c` converts it into input, and dividing by `c`
    // below converts back. With speed 2, dt 0.5 and c 10, a stock of 100 loses 10 and yields 1
    // unit at efficiency 1. With only 4 in stock it uses 4 and yields 0.4.
    const double used = std::min(stock, speed->Value() * static_cast<double>(dt) * c);
    data->inStock->Value(stock - used);
    data->processed->Value(data->processed->Value() + efficiency->Value() * used / c);
}

ResourceData FreshBusinessModel::NewCollect(Core::GameContext& context, bool withShow) {
    // The multiplier applies when collecting, not while producing: 12.5 processed with a
    // multiplier of 2 credits 25.
    const double amount = data->processed->Value() * Game::CheatVariables::Current().resMult;
    ResourceData collected(staticData->outRes, amount);
    GameResources::Add(ResourcesRepository::Of(context), collected);
    data->processed->Value(0.0);
    if (withShow) {
        // The pop-up gets its own object, because it is constructed for display and then moved
        // away, while `collected` is still returned.
        ResourceData shown(staticData->outRes, amount);
        shown.Construct(context);
        GameReward::Show(Game::Reward(std::move(shown)), context);
    }
    return collected;
}

double FreshBusinessModel::GetWeightedValue() {
    // Counts as 0 until SetCtx has stored the context, or when there is no wallet.
    double owned = 0.0;
    if (ctx != nullptr)
        if (auto* wallet = ctx->Find<ResourcesRepository>())
            owned = wallet->ModelOf(staticData->innerRes).Amount();
    const double room = capacity->Value() - data->inStock->Value();
    // With 500 owned, capacity 200, stock 80 and weight 0.5, this is min(500, 120) x 0.5 = 60.
    // Stock above capacity makes the room, and so the result, negative; Restock then moves
    // nothing. Only weightedValue is written, which none of the subscriptions made in SetCtx
    // follow, so the callbacks do not set each other off.
    weightedValue.Value(std::min(owned, room) * data->weight->Value());
    return weightedValue.Value();
}

void FreshBusinessModel::Restock(Core::GameContext& context) {
    // Kept in a local because the debit and the stock change below both trigger a recalculation.
    // Moving 60 in the example above leaves 440 owned and 140 in stock, and weightedValue is
    // already 30 by then, yet 60 is what must reach the stock.
    const double w = GetWeightedValue();
    if (!(w > 0.0))
        return;  // a full business, or no weight picked: nothing to move
    ResourcesRepository& wallet = ResourcesRepository::Of(context);
    // Matters when the weight exceeds 1: 100 owned, room for 200 and a weight of 1.5 ask for 150,
    // which is refused outright rather than cut down.
    if (!wallet.IsEnough(staticData->innerRes, w))
        return;
    GameResources::Remove(wallet, ResourceData(staticData->innerRes, w));
    data->inStock->Value(data->inStock->Value() + w);
}

void FreshBusinessModel::SetWeight(float value, Core::GameContext&) {
    // Storing the weight is enough: weightSub_ then refreshes the weighted amount.
    data->weight->Value(static_cast<double>(value));
}

std::unique_ptr<CostList> FreshBusinessModel::GetUnlockCost() const {
    return FreshBusinessBalance::GetUnlockCost(staticData->key);
}

bool FreshBusinessModel::CanUnlock(Core::GameContext& context) {
    return GameResources::CanBuy(GetUnlockCost(), context);
}

bool FreshBusinessModel::TryUnlock(Core::GameContext& context, bool withBuy) {
    if (IsUnlocked())
        return false;  // never pay twice for one business
    if (!GameResources::TryBuy(GetUnlockCost(), context, withBuy))
        return false;
    // Set only after the payment went through, so a refused or cancelled purchase leaves the
    // business locked and sends no event.
    data->isUnlocked->Value(true);
    Core::ExecuteImmediate(context, Analytics::AnalyticsCommand::CreateWithSnapshot(Key(), "Unlocked", context));
    return true;
}

// ---- dormant

std::unique_ptr<CostList> FreshBusinessModel::GetLevelUpCost() const {
    return FreshBusinessBalance::GetLevelUpCost(data->level->Value());
}

bool FreshBusinessModel::CanLevelUp(Core::GameContext& context) {
    return GameResources::CanBuy(GetLevelUpCost(), context) && data->level->Value() < staticData->maxLevel;
}

void FreshBusinessModel::TryLevelUp(Core::GameContext& context) {
    if (GameResources::TryBuy(GetLevelUpCost(), context, true))
        data->level->Value(data->level->Value() + 1);
}

std::unique_ptr<CostList> FreshBusinessModel::GetQueueSlotCost() const {
    // Priced by the slots already open, so the first one bought on a new record is priced for 1.
    return FreshBusinessBalance::GetQueueSlotCost(data->queueSize->Value());
}

bool FreshBusinessModel::CanOpenQueueSlot(Core::GameContext& context) {
    return GameResources::CanBuy(GetQueueSlotCost(), context) &&
           data->queueSize->Value() < staticData->maxQueueSize;
}

void FreshBusinessModel::TryOpenQueueSlot(Core::GameContext& context) {
    if (GameResources::TryBuy(GetQueueSlotCost(), context, true))
        data->queueSize->Value(data->queueSize->Value() + 1);
}

// Returns the first match, or null. The pointer leads into the array behind `queueConfigs`, which
// must stay in place as long as a queue model uses it.
FreshBusinessQueueConfig* FreshBusinessModel::QueueConfigOf(std::string_view key) {
    for (FreshBusinessQueueConfig& config : queueConfigs)
        if (config.key == key)
            return &config;
    return nullptr;
}

std::unique_ptr<FreshBusinessQueueModel> FreshBusinessModel::MakeQueueModel(FreshBusinessQueueElemData& elem,
                                                                           FreshBusinessQueueConfig& config) {
    auto model = std::make_unique<FreshBusinessQueueModel>();
    // The queue model gets a raw pointer to this balance, so it also owns it and the two live
    // equally long.
    model->ownBalance = std::make_unique<FreshBusinessQueueBalance>();
    model->Init(&elem, &config, model->ownBalance.get());
    return model;
}

void FreshBusinessModel::AddToQueue(std::string_view key) {
    // A full queue ignores the request, while an unknown key throws; both are settled before the
    // record is touched.
    if (data->inQueue->Value() >= data->queueSize->Value())
        return;
    FreshBusinessQueueConfig* config = QueueConfigOf(key);
    if (config == nullptr)
        throw std::out_of_range("No queue configuration has the key '" + std::string(Engine::Printable(key)) + "'");
    // The first order into an empty queue starts the clock; later ones wait behind it and leave
    // the time alone.
    if (queueModels.empty())
        data->lastResource->Value(NowSeconds());
    auto elem = std::make_unique<FreshBusinessQueueElemData>();
    elem->key->Value(std::string(key));
    // The save list takes ownership, so the model is built on the reference it returns, not on the
    // pointer just moved from.
    FreshBusinessQueueElemData& added = data->queueData->Add(std::move(elem));
    queueModels.push_back(MakeQueueModel(added, *config));
    data->inQueue->Value(data->inQueue->Value() + 1);
}

void FreshBusinessModel::RemoveFromQueue(FreshBusinessQueueModel& queueModel, bool shouldRewrite) {
    queueModel.sub1.Dispose();
    queueModel.sub2.Dispose();
    const auto found = std::find_if(queueModels.begin(), queueModels.end(),
                                    [&](const auto& model) { return model.get() == &queueModel; });
    if (found == queueModels.end())
        return;
    // Taken before the erase, which destroys `queueModel`; from there on only the index may be
    // used, and it finds the matching saved record.
    const auto index = static_cast<int32_t>(found - queueModels.begin());
    queueModels.erase(found);
    data->queueData->RemoveAt(index);
    // The clock restarts only when the front order leaves and another moves up. With two orders
    // queued, removing the first stamps the current time for the second; removing the second
    // leaves the first one's time untouched.
    if (index == 0 && !queueModels.empty() && shouldRewrite)
        data->lastResource->Value(NowSeconds());
    data->inQueue->Value(data->inQueue->Value() - 1);
}

bool FreshBusinessModel::CanSkip(Core::GameContext& context, const FreshBusinessQueueModel&) {
    return GameResources::CanBuy(FreshBusinessQueueBalance::GetSkipCost(data->lastResource->Value()), context);
}

void FreshBusinessModel::TrySkip(Core::GameContext& context, FreshBusinessQueueModel& queueModel) {
    if (!GameResources::TryBuy(FreshBusinessQueueBalance::GetSkipCost(data->lastResource->Value()), context, true))
        return;
    // Must come before the removal, which destroys the queue model this reads its resource and
    // amount from.
    AddUncollectedResources(queueModel);
    RemoveFromQueue(queueModel, true);
}

void FreshBusinessModel::AddUncollectedResources(const FreshBusinessQueueModel& queueModel) {
    auto entry = std::make_unique<UncollectedResource>();
    entry->key->Value(queueModel.staticData->resourceKey);
    entry->value->Value(queueModel.staticData->amount);
    data->uncollected->Add(std::move(entry));
}

// Credits the waiting entries first and empties the list afterwards, from the end so that the
// remaining entries do not shift. An entry without a key is credited under an empty one.
void FreshBusinessModel::Collect(Core::GameContext& context) {
    ResourcesRepository& wallet = ResourcesRepository::Of(context);
    const auto& entries = data->uncollected->values;
    for (int32_t i = 0; i < entries.length; ++i)
        GameResources::Add(wallet, ResourceData(entries.data[i]->key->Value().value_or(""),
                                                entries.data[i]->value->Value() *
                                                    Game::CheatVariables::Current().resMult));
    while (data->uncollected->values.length > 0)
        data->uncollected->RemoveAt(data->uncollected->values.length - 1);
}

void FreshBusinessModel::AddProgress(int32_t progress) {
    // `progress` is compared as a total, not added up here. With an eventValue of 50, 49 does
    // nothing and 50 unlocks the business, without a payment or an analytics event.
    if (progress >= staticData->eventValue)
        data->isUnlocked->Value(true);
}

}  // namespace Orvane::Features::FreshBusiness

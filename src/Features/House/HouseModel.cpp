/*
 * Runs the house's progress: unlocking, house levels with one business reward per tier, and
 * companion rolls with a roll level of their own. Init prepares the saved record and subscribes to
 * both levels, so a new house level grants rewards and a new roll level sets the next experience
 * threshold. The paid Try methods test the price, take it and only then write the record. A paid
 * roll goes through Draw, payment, Grant and CountRolls in that order, so a failed draw costs
 * nothing.
 */
#include "Features/House/HouseModel.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/FreshBusiness/FreshBusinessReward.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::House {

namespace {

using Analytics::AnalyticsCommand;
using Analytics::AnalyticsConsts;
using GameResources::RentedCost;

// The tier is the house level that earns the row; business becomes the key of the reward.
struct LevelRewardRow {
    int32_t tier;
    const char* icon;
    const char* name;
    const char* business;
};

// A row's position is also its index in the saved rewardsData. Moving a row or putting one in the
// middle would shift which rewards count as granted, so new rows belong at the end.
constexpr LevelRewardRow LevelRewards[] = {
    {1, "Wood", "WOODMILL", "Woodmill"},      {2, "Apple_Icon", "APPLES", "Apples"},
    {3, "Metal", "GARAGE", "Garage"},         {4, "Chainsaw", "TOOLS", "Tools"},
    {5, "Ingot", "PLANT", "Plant"},           {6, "Chemical", "CHEMICALS", "Chemicals"},
    {7, "Pill", "MEDS", "Meds"},              {8, "Flour", "WINDMILL", "Windmill"},
    {9, "Pizza", "PIZZA", "Pizza"},           {10, "Pie", "BAKERY", "Bakery"},
};

bool HasCompanionOf(Core::GameContext& ctx, Inventory::Rarity rarity) {
    const Core::KeyBin<Companions::CompanionModel*>& companions = ctx.GetKeyBin<Companions::CompanionModel*>();
    // The iteration list holds indexes into elems, so elems is reached through it and not by i.
    for (int32_t i = 0; i < companions.iteration.length; ++i) {
        const Companions::CompanionModel* model = companions.elems.data[companions.iteration.data[i]];
        if (model != nullptr && model->staticData != nullptr && model->staticData->rarity == rarity)
            return true;
    }
    return false;
}

}  // namespace

HouseConfig HouseConfig::Read(const Engine::AssetNode& node) {
    HouseConfig config;
    config.key = node.String("key");
    config.rollMaxLevel = node.Int32("rollMaxLevel");
    config.maxLevel = node.Int32("maxLevel");
    // Both fields are read again here so that a failure is reported on the field that caused it. 1
    // and 10 pass; 0 and 11 fail.
    for (const char* field : {"rollMaxLevel", "maxLevel"}) {
        const int32_t value = node.Int32(field);
        if (value < 1 || value > 10)
            node.Field(field).Fail("the chance table has rows for levels 1 to 10");
    }
    return config;
}

HouseModel::HouseModel() = default;
// The two level callbacks capture this, so their subscriptions must end with the model.
HouseModel::~HouseModel() {
    levelSub_.Dispose();
    rollLevelSub_.Dispose();
    isub.Dispose();
}

void HouseModel::Init(HouseData* record, HouseConfig* config, HouseBalance* numbers) {
    BaseModel::Init(record, config, numbers);
    requiredExp.Value(0);
    if (!data->inited->Value()) {
        // Roll level 0 has the unreachable threshold of 2147483647, so a new record has to start
        // at 1.
        data->rollLevel->SetWithoutNotify(1);
        data->inited->Value(true);
    }
    // Cleared first, so another Init does not double the rows.
    rewards.clear();
    for (const LevelRewardRow& row : LevelRewards) {
        FreshBusiness::FreshBusinessReward business;
        business.key = row.business;
        rewards.push_back(HouseLevelReward{row.icon, row.name, row.tier, Game::Reward(std::move(business))});
    }
    rollLevelSub_ = data->rollLevel->Subscribe(
        [this](const int32_t&, const int32_t& level) { requiredExp.Value(HouseBalance::GetRequiredExp(level)); });
    // Subscribed after the rewards are built, because the callback walks them.
    levelSub_ = data->level->Subscribe([this](const int32_t&, const int32_t& level) { GrantLevelRewards(level); });
}

// Goes through all tiers, not just the one reached: at level 3, tiers 1 to 3 are granted unless
// already marked, which also picks up one that failed earlier.
void HouseModel::GrantLevelRewards(int32_t level) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A save with fewer records than there are rewards gets the missing ones here.
        RewardData& granted = data->rewardsData->GetOrCreate(static_cast<int32_t>(i));
        if (level < rewards[i].tier || granted.rewarded->Value())
            continue;
        // Marked once granted: a reward that cannot be applied now is tried again at the next load.
        try {
            rewards[i].reward->Construct(*ctx);
            rewards[i].reward->Apply(*ctx);
        } catch (const std::exception& error) {
            Engine::Log::Error("The house's tier " + std::to_string(rewards[i].tier) +
                               " reward was not granted: " + error.what());
            // A failure skips only this tier; the later ones still get their turn.
            continue;
        }
        granted.rewarded->Value(true);
    }
}

bool HouseModel::CanLevelUp(Core::GameContext& context) {
    RentedCost price{GetLevelUpCost()};
    return GameResources::ResourcesRepository::Of(context).IsEnough(*price.cost) && Level() < staticData->maxLevel;
}

bool HouseModel::IsMaxLevel() const {
    return Level() >= staticData->maxLevel;
}

std::unique_ptr<GameResources::CostList> HouseModel::GetLevelUpCost() const {
    return HouseBalance::GetLevelUpCost(Level());
}

// Moves the house up one level for the price of the level it is leaving: from 1 to 2 costs 1800
// Wood.
bool HouseModel::TryLevelUp(Core::GameContext& context) {
    if (!CanLevelUp(context))
        return false;
    {
        // The price depends on the level, so it is taken before the level changes.
        RentedCost price{GetLevelUpCost()};
        GameResources::Remove(GameResources::ResourcesRepository::Of(context), *price.cost);
    }
    // This write triggers the reward subscription; the quest trigger and the analytics below then
    // read the new level.
    data->level->Value(Level() + 1);
    Core::Execute(context, Game::QuestTriggerCommand{.questTrigger = Core::StringHash("HouseLevelUp"),
                                                     .progress = static_cast<double>(Level())});
    Core::ExecuteImmediate(context, AnalyticsCommand::CreateWithSnapshot(
                                        AnalyticsConsts::HOUSE, AnalyticsConsts::HOUSE_TIER_UP, Level(), context));
    return true;
}

bool HouseModel::CanRoll(Core::GameContext& context, int32_t num, bool withBuy) {
    RentedCost price{HouseBalance::GetRollCost(num)};
    return GameResources::ResourcesRepository::Of(context).IsEnough(*price.cost, context, withBuy, true);
}

// Picks the companions without paying or granting. One failed pick drops the whole draw, so the
// caller never charges for a part of it; a count of zero or less gives an empty list.
std::optional<std::vector<std::string>> HouseModel::Draw(Core::GameContext& context, int32_t num) const {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(num > 0 ? num : 0));
    for (int32_t i = 0; i < num; ++i) {
        std::optional<std::string> key = GetRandomAvailableCompanion(context);
        if (!key)
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    return keys;
}

// Gives one companion per key, and a key drawn twice is granted twice. Silent grants skip the
// reward window.
void HouseModel::Grant(Core::GameContext& context, const std::vector<std::string>& keys, bool silent) {
    std::unique_ptr<Game::RewardList> list = Core::ListPool<Game::Reward>::Rent();
    for (const std::string& key : keys) {
        GameReward::CompanionReward copy;
        copy.companionKey = key;
        copy.amount = 1.0;
        Game::Reward reward(std::move(copy));
        if (silent)
            reward->ApplySilent(context);
        else
            reward->Apply(context);
        Core::Add(*list, std::move(reward));
    }
    // The list is rented: a silent grant returns it to the pool here, otherwise ownership passes
    // to Show.
    if (silent)
        Core::ListPool<Game::Reward>::Release(std::move(list));
    else
        GameReward::Show(std::move(list), context);
}

void HouseModel::CountRolls(int32_t num) {
    data->rollCount->Value(data->rollCount->Value() + num);
    // At the top roll level the rolls are still counted but earn no more experience.
    if (IsRollMaxLevel())
        return;
    data->rollExp->Value(data->rollExp->Value() + num * balance->expPerRoll);
    TryRollLevelUp();
}

bool HouseModel::TryRoll(Core::GameContext& context, int32_t num) {
    // A count below 1 is refused before any price is worked out.
    if (num < 1 || !CanRoll(context, num, true))
        return false;
    // Drawn before payment, so an empty rarity leaves the tokens untouched.
    std::optional<std::vector<std::string>> keys = Draw(context, num);
    if (!keys)
        return false;
    {
        RentedCost price{HouseBalance::GetRollCost(num)};
        GameResources::Remove(GameResources::ResourcesRepository::Of(context), *price.cost);
    }
    Grant(context, *keys, false);
    CountRolls(num);
    Core::ExecuteImmediate(context, AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::HOUSE,
                                                                         AnalyticsConsts::HOUSE_ROLL,
                                                                         data->rollCount->Value(), context));
    return true;
}

// One paid roll without a reward window or analytics; it still counts towards the roll level.
bool HouseModel::TryRollSilent(Core::GameContext& context) {
    if (!CanRoll(context, 1, false))
        return false;
    std::optional<std::vector<std::string>> keys = Draw(context, 1);
    if (!keys)
        return false;
    {
        RentedCost price{HouseBalance::GetRollCost(1)};
        GameResources::Remove(GameResources::ResourcesRepository::Of(context), *price.cost);
    }
    Grant(context, *keys, true);
    CountRolls(1);
    return true;
}

// A free companion: nothing is paid, and neither the roll count nor the experience changes.
void HouseModel::GetRandomItemSilent(Core::GameContext& context) {
    if (std::optional<std::vector<std::string>> keys = Draw(context, 1))
        Grant(context, *keys, true);
}

// Picks a rarity by weight and then a companion of that rarity. The odds come from the house
// level; the roll level plays no part.
std::optional<std::string> HouseModel::GetRandomAvailableCompanion(Core::GameContext& context) const {
    const std::vector<UI::ProbabilityData>& row = balance->RowOf(Level());
    float total = 0.0f;
    for (const UI::ProbabilityData& entry : row)
        total += entry.chance;
    // Rolled over the row's sum, so its chances need not add up to 100.
    const float roll = Engine::Random::Global().Range(0.0f, total);
    Inventory::Rarity rarity = row.front().rarity;
    float from = 0.0f;
    for (const UI::ProbabilityData& entry : row) {
        const float to = from + entry.chance;
        // The spans lie end to end. At house level 5 (65, 30, 5) a roll of 70 passes Common, which
        // ends at 65, and lands in Uncommon, which ends at 95. A roll on a shared edge goes to the
        // earlier entry, and an entry with no chance is never taken.
        if (from <= roll && roll <= to && entry.chance > 0.0f) {
            rarity = entry.rarity;
            break;
        }
        from = to;
    }

    const Core::KeyBin<Companions::CompanionModel*>& companions =
        context.GetKeyBin<Companions::CompanionModel*>();
    // Rarity is the only filter, so several picks of one draw may bring the same companion.
    std::vector<const Companions::CompanionStaticData*> candidates;
    for (int32_t i = 0; i < companions.iteration.length; ++i) {
        const Companions::CompanionModel* model = companions.elems.data[companions.iteration.data[i]];
        if (model != nullptr && model->staticData != nullptr && model->staticData->rarity == rarity)
            candidates.push_back(model->staticData);
    }
    if (candidates.empty()) {
        Engine::Log::Error("The house rolled a " + std::string(Game::RarityName(rarity)) +
                           " companion but the companion table has none; nothing is rolled or paid");
        return std::nullopt;
    }
    // The index is valid only because an empty list has already returned above.
    const int32_t index = Engine::Random::Global().Range(0, static_cast<int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(index)]->key;
}

bool HouseModel::IsRollMaxLevel() const {
    return RollLevel() >= staticData->rollMaxLevel;
}

// A loop, because one batch can pass several thresholds. At roll level 1 with 20 experience, 10
// rolls make 30; 25 are spent, 5 remain and the level becomes 2, where 75 are needed.
void HouseModel::TryRollLevelUp() {
    while (data->rollExp->Value() >= requiredExp.Value()) {
        // Experience is spent before the level rises, because the level's subscription replaces
        // requiredExp with the next threshold.
        data->rollExp->Value(data->rollExp->Value() - requiredExp.Value());
        data->rollLevel->Value(RollLevel() + 1);
    }
}

bool HouseModel::CanUnlock(Core::GameContext& context, bool withBuy) {
    RentedCost price{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(context).IsEnough(*price.cost, context, withBuy, true);
}

// Takes the renovation price, marks the house unlocked and then tries the first level-up.
void HouseModel::TryUnlock(Core::GameContext& context, bool withBuy) {
    if (!CanUnlock(context, withBuy))
        return;
    {
        RentedCost price{GetUnlockCost()};
        GameResources::Remove(GameResources::ResourcesRepository::Of(context), *price.cost);
    }
    data->isUnlocked->Value(true);
    Core::ExecuteImmediate(context, AnalyticsCommand::CreateWithSnapshot(AnalyticsConsts::HOUSE, "Unlocked", context));
    // At level 0 the price is 0 Wood, so the renovation also brings the house to level 1 and its
    // tier 1 reward.
    TryLevelUp(context);
}

std::unique_ptr<GameResources::CostList> HouseModel::GetUnlockCost() {
    return HouseBalance::GetRenovationCost();
}

// Checks the tables against each other and throws at the first rarity that could be rolled but has
// no companion. Rare has no chance before level 5, so a house that stops at level 4 needs no rare
// companion.
void HouseModel::ValidateCompanions(Core::GameContext& context) const {
    // Starting at 1 is enough, since level 0 uses the same row.
    const int32_t reachable = staticData->maxLevel;
    for (int32_t level = 1; level <= reachable; ++level)
        for (const UI::ProbabilityData& entry : balance->RowOf(level))
            if (entry.chance > 0.0f && !HasCompanionOf(context, entry.rarity))
                throw std::runtime_error("The house rolls " + std::string(Game::RarityName(entry.rarity)) + " companions from level " +
                                         std::to_string(level) + ", but the companion table has none");
}

}  // namespace Orvane::Features::House

/*
 * Reads business configs and runs the batch cycle of one business over its save record. A batch
 * begins by paying the consumption and storing its start time, either in StartProduction or in
 * Process. Process then measures the time passed against the Speed stat: a manual batch is left
 * waiting for Collect, an automated one pays out at once and goes on to the next. Prices and
 * amounts are worked out afresh from the saved level whenever they are needed, in cost lists
 * rented from a pool and released after use.
 */
#include "Features/Business/BusinessModel.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/Pools/ListPool.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Business {

namespace {

using GameResources::ResourceData;

// A new formula needs an entry here, a place in the check in Read, and its own case in
// GetSpeedValue and GetUpgradeCost, which treat whatever isn't Juice_1 as Juice_2.
constexpr Engine::EnumName<BusinessFormula> FormulaNames[] = {{"Juice_1", BusinessFormula::Juice_1},
                                                               {"Juice_2", BusinessFormula::Juice_2}};

std::unique_ptr<BusinessModel::CostList> Rent() {
    return Core::ListPool<ResourceData>::Rent();
}

void Release(std::unique_ptr<BusinessModel::CostList> list) {
    Core::ListPool<ResourceData>::Release(std::move(list));
}

// The amount is not shared out: two keys with an amount of 15 give 15 of each.
void AddEntries(BusinessModel::CostList& list, const std::vector<std::string>& keys, double amount) {
    for (const std::string& key : keys)
        list.data[Core::Add(list)] = ResourceData(key, amount);
}

}  // namespace

BusinessConfig BusinessConfig::Read(const Engine::AssetNode& node) {
    BusinessConfig config;
    config.businessType = node.String("businessType");
    if (config.businessType.empty())
        node.Field("businessType").Fail("must not be empty");
    const Engine::AssetNode formula = node.Field("formula");
    // Checked before the enum conversion so that the error can name the business, which is why
    // businessType is read first.
    if (!formula.IsString() || (formula.AsString() != "Juice_1" && formula.AsString() != "Juice_2"))
        formula.Fail(fmt::format("business '{}' needs the formula \"Juice_1\" or \"Juice_2\": any other "
                                 "gives batches of no time and free upgrades",
                                 config.businessType));
    config.formula = formula.AsEnum(FormulaNames);
    config.consumedResources = node.List("consumedResources", &Engine::AssetNode::AsString);
    config.producedResources = node.List("producedResources", &Engine::AssetNode::AsString);
    config.district = node.Int32("district");
    config.levelToAutomate = node.Int32("levelToAutomate");
    config.automationLevel = node.OptionalInt32("automationLevel").value_or(0);
    return config;
}

BusinessModel::BusinessModel() = default;

BusinessModel::~BusinessModel() {
    // The subscription's callback holds `this`, so it must end before the model is gone.
    sub.Dispose();
}

void BusinessModel::Init(Core::BusinessDataModel* dataModel, BusinessConfig* config, BusinessBalance* bal) {
    // The base goes first: the lines below read `staticData` and `data`.
    BaseModel::Init(dataModel, config, bal);
    // Stats are cleared before modifiers because they hold raw pointers to them. This also drops a
    // companion's modifiers, so a manager has to be attached after Init.
    stats.clear();
    modifiers.clear();
    const char* names[] = {"Speed", "Production", "Consumption"};
    // The keys 0 to 2 must cover the BusinessStats values: for another value the lookup in `add`
    // would insert a null stat and then call through it.
    for (int32_t i = 0; i < 3; ++i)
        stats[i] = std::make_unique<Core::Stat>(names[i], 0.0);
    const int32_t district = staticData->district;
    // Each stat starts at 0 and gets one flat modifier, so without a companion its value is simply
    // what the function returns for the level.
    auto add = [this](const char* name, BusinessStats stat, std::function<double(int32_t)> value) {
        auto& modifier = *modifiers.emplace_back(std::make_unique<Core::StatModifier>(
            name, static_cast<Core::StatType>(stat), std::move(value), Core::StatModType::Flat));
        stats[static_cast<int32_t>(stat)]->AddModifier(&modifier);
    };
    add("speed", BusinessStats::Speed, [this, district](int32_t level) { return GetSpeedValue(level, district); });
    add("production", BusinessStats::Production, [](int32_t) { return 100.0; });
    add("consumption", BusinessStats::Consumption, [](int32_t) { return 100.0; });
    // Gives the modifiers their first values for the saved level.
    UpdateStats();
}

double BusinessModel::GetSpeedValue(int32_t, int32_t) const {
    // Level and district have no effect here: the time is 60 seconds for Juice_1 and 30 for
    // Juice_2 before a companion's modifiers.
    return staticData->formula == BusinessFormula::Juice_1 ? 60.0 : 30.0;
}

std::unique_ptr<BusinessModel::CostList> BusinessModel::GetUpgradeCost() const {
    std::unique_ptr<CostList> cost = Rent();
    const auto level = static_cast<float>(data->level->Value());
    // Single precision, as the balance was tuned.
    const float price = staticData->formula == BusinessFormula::Juice_1 ? 40.0f * std::pow(1.15f, level)
                                                                        : 45.0f * std::pow(1.12f, level);
    // For Juice_1 the price is 40 at level 0, 46 at level 1 and 52.9 at level 2; Juice_2 starts at
    // 45 and grows by 12 percent a level.
    cost->data[Core::Add(*cost)] = ResourceData("Money", static_cast<double>(price));
    return cost;
}

std::unique_ptr<BusinessModel::CostList> BusinessModel::GetConsumption() const {
    std::unique_ptr<CostList> list = Rent();
    // Each consumed resource costs 15 at level 0 and 16.5 at level 1.
    AddEntries(*list, staticData->consumedResources, 15.0 * std::pow(1.1, data->level->Value()));
    return list;
}

std::unique_ptr<BusinessModel::CostList> BusinessModel::GetProduction() {
    std::unique_ptr<CostList> list = Rent();
    const double production = stats.at(static_cast<int32_t>(BusinessStats::Production))->Value();
    const auto districtFactor =
        static_cast<double>(std::pow(1.02f, static_cast<float>(staticData->district)));
    // The stat works as a percentage, hence the 0.01, and the final 20 lies outside it. At level 0
    // in district 0, a stat of 100 gives 40 + 20 = 60, and a stat of 150 gives 60 + 20 = 80.
    const double amount = production * (std::pow(1.1, data->level->Value()) * 40.0 * districtFactor) * 0.01 + 20.0;
    AddEntries(*list, staticData->producedResources, amount);
    return list;
}

bool BusinessModel::CanUpgrade(const GameResources::ResourcesRepository& resources) const {
    std::unique_ptr<CostList> cost = GetUpgradeCost();
    const bool enough = resources.IsEnough(*cost);
    Release(std::move(cost));
    return enough;
}

bool BusinessModel::Upgrade(GameResources::ResourcesRepository& resources) {
    std::unique_ptr<CostList> cost = GetUpgradeCost();
    const bool enough = resources.IsEnough(*cost);
    if (enough) {
        // The price was computed before the level rises, so the player pays for the current level;
        // the stats are refreshed after it, since they depend on the new one.
        GameResources::Remove(resources, *cost);
        data->level->Value(data->level->Value() + 1);
        UpdateStats();
    }
    Release(std::move(cost));
    return enough;
}

void BusinessModel::UpdateStats() {
    const int32_t level = data->level->Value();
    // Recomputes the business's own modifiers, not a companion's. Whatever changes the level must
    // call this afterwards, or the stats keep their old values.
    for (const auto& modifier : modifiers)
        modifier->UpdateValue(level);
}

double BusinessModel::Speed() const {
    return stats.at(static_cast<int32_t>(BusinessStats::Speed))->Value();
}

bool BusinessModel::PayConsumption(GameResources::ResourcesRepository& resources) {
    std::unique_ptr<CostList> consumption = GetConsumption();
    const bool enough = consumption->length == 0 || resources.IsEnough(*consumption);
    // Removal follows a check of the whole list, so a payment is never taken in part.
    if (enough && consumption->length > 0)
        GameResources::Remove(resources, *consumption);
    Release(std::move(consumption));
    return enough;
}

void BusinessModel::GiveProduction(GameResources::ResourcesRepository& resources) {
    std::unique_ptr<CostList> production = GetProduction();
    GameResources::Add(resources, *production);
    Release(std::move(production));
}

bool BusinessModel::StartProduction(GameResources::ResourcesRepository& resources, int64_t now) {
    if (data->canCollect->Value() || data->inUse->Value())
        return false;
    // Payment is the last condition, so a start refused for a running or waiting batch costs
    // nothing.
    if (!PayConsumption(resources))
        return false;
    data->startProduction->Value(now);
    // WriteRemaining reads the start time, which therefore has to be stored first.
    WriteRemaining(now);
    data->inUse->Value(true);
    return true;
}

bool BusinessModel::Collect(GameResources::ResourcesRepository& resources) {
    if (!data->canCollect->Value())
        return false;
    // The amount is computed now, not when the batch ended, so an upgrade made while it waited
    // raises it.
    GiveProduction(resources);
    data->canCollect->Value(false);
    return true;
}

void BusinessModel::WriteRemaining(int64_t now) {
    const double elapsed = static_cast<double>(now - data->startProduction->Value());
    // With a speed of 60 and a start at 1000, the time 1045 leaves 15. The fraction is cut off,
    // and the result is negative once the batch is overdue.
    data->remainingTime->Value(static_cast<int64_t>(Speed() - elapsed));
}

void BusinessModel::Process(GameResources::ResourcesRepository& resources, int64_t now) {
    const bool automated = data->automated->Value();
    if (!data->inUse->Value()) {
        // A batch waiting to be collected stays for the player; the automated cycle runs beside it.
        if (automated && PayConsumption(resources)) {
            // A new cycle starts at `now`, so time spent idle for want of resources is not
            // credited.
            data->startProduction->Value(now);
            WriteRemaining(now);
            data->inUse->Value(true);
        }
        return;
    }
    WriteRemaining(now);
    const double speed = Speed();
    const int64_t start = data->startProduction->Value();
    if (static_cast<double>(now - start) < speed)
        return;
    if (!automated) {
        // The manual batch stops here and pays nothing yet; Collect gives the production.
        data->inUse->Value(false);
        data->canCollect->Value(true);
        return;
    }
    // This batch was paid for when it started, so its production is due before another payment is
    // tried.
    GiveProduction(resources);
    // Whole batch times, so that time away loses nothing; a batch of no time would never catch up.
    const auto step = static_cast<int64_t>(speed);
    if (step <= 0) {
        data->inUse->Value(false);
        return;
    }
    int64_t end = start + step;
    // With start 1000, step 60 and now 1200, the batch above ends at 1060; the loop pays for and
    // completes those ending at 1120 and 1180, then stops as just 20 seconds are left. The time
    // test comes first, so nothing is paid for a batch that has not ended.
    while (now - end >= step && PayConsumption(resources)) {
        GiveProduction(resources);
        end += step;
    }
    // The next batch starts where the last one ended, not at `now`: in that example at 1180,
    // leaving 40 seconds to run.
    data->startProduction->Value(end);
    data->inUse->Value(false);
    // If this payment fails the business stays idle, and a later call to Process tries again from
    // its own `now`.
    if (PayConsumption(resources)) {
        data->inUse->Value(true);
        WriteRemaining(now);
    }
}

}  // namespace Orvane::Features::Business

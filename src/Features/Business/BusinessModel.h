#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/GameData/BusinessDataModel.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/GameResources/ResourceData.h"
#include "Game/BusinessStats.h"

namespace Orvane::Core {
class Stat;
class StatModifier;
}  // namespace Orvane::Core

namespace Orvane::Features::GameResources {
class ResourcesRepository;
}

namespace Orvane::Features::Companions {
class CompanionModel;
}

namespace Orvane::Features::Business {

// The two batch formulas the balance knows: batch time, upgrade price.
enum class BusinessFormula : int32_t { Juice_1, Juice_2 };

// A placed timed business as designers describe it; its key is the business key, which the city's
// placement names.
class BusinessConfig final : public Core::StaticData<> {
public:
    std::string businessType;
    BusinessFormula formula = BusinessFormula::Juice_1;
    // Resource keys, per batch.
    std::vector<std::string> consumedResources;
    std::vector<std::string> producedResources;
    int32_t district = 0;
    // The manager level at and above which the business runs by itself.
    int32_t levelToAutomate = 0;
    // Kept for the designers; nothing reads it.
    int32_t automationLevel = 0;

    std::string_view Key() const override { return businessType; }

    // {"businessType", "formula": "Juice_1" | "Juice_2", "consumedResources", "producedResources",
    // "district", "levelToAutomate", "automationLevel"?}. A formula the balance does not know would give
    // a batch of no time and free upgrades: refused, naming the business.
    static BusinessConfig Read(const Engine::AssetNode& node);
};

// Publishes the configs in the key bin of BusinessConfig by the hash of their business key.
class BusinessConfigProvider final : public Core::StaticDataProvider<BusinessConfig> {};

class BusinessBalance : public Core::BaseBalance {};

// One timed business over its save record: a batch turns the consumed resources into the produced ones
// after `Speed` seconds. The player starts and collects each batch, unless a manager companion of high
// enough level runs it. Locked until a reward unlocks it. Times are the game's total seconds.
class BusinessModel final : public Core::BaseModel<Core::BusinessDataModel, BusinessConfig, BusinessBalance> {
public:
    using CostList = GameResources::CostList;

    BusinessModel();
    ~BusinessModel() override;
    BusinessModel(const BusinessModel&) = delete;
    BusinessModel& operator=(const BusinessModel&) = delete;

    std::vector<std::unique_ptr<Core::StatModifier>> modifiers;
    std::map<int32_t, std::unique_ptr<Core::Stat>> stats;
    // The manager's level, while one is assigned.
    Core::Subscription<int32_t> sub;

    void Init(Core::BusinessDataModel* data, BusinessConfig* staticData, BusinessBalance* balance) override;

    // Seconds a batch takes.
    double GetSpeedValue(int32_t level, int32_t district) const;
    // Rented from the list pool; the caller releases them.
    std::unique_ptr<CostList> GetUpgradeCost() const;
    std::unique_ptr<CostList> GetConsumption() const;
    std::unique_ptr<CostList> GetProduction();

    bool CanUpgrade(const GameResources::ResourcesRepository& resources) const;
    // Pays and raises the level when the resources hold the price; tells whether it did.
    bool Upgrade(GameResources::ResourcesRepository& resources);
    void UpdateStats();

    // A batch starts at `now` when none runs or waits and the consumption is paid; tells whether it did.
    bool StartProduction(GameResources::ResourcesRepository& resources, int64_t now);
    // Gives a waiting batch's production; tells whether there was one.
    bool Collect(GameResources::ResourcesRepository& resources);
    // One frame of the batch cycle. An automated business completes every batch whose end lies before
    // `now` while it can pay the next, so time away is credited whole.
    void Process(GameResources::ResourcesRepository& resources, int64_t now);

    void Unlock() { data->isUnlocked->Value(true); }
    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    double Speed() const;

    // The manager: one companion, whose level decides whether the business runs by itself.
    void EquipCompanion(Companions::CompanionModel& companion);
    // Re-attaches the saved manager at start-up, without writing the record's flags.
    void SetCompanion(Companions::CompanionModel& companion);
    void UnequipCompanion(Companions::CompanionModel& companion);
    void CheckAutomation(int32_t oldLevel, int32_t newLevel);
    bool IsManagedBy(const Companions::CompanionModel& companion) const;

private:
    // Pays the consumption when it is held (an empty one is free); tells whether it did.
    bool PayConsumption(GameResources::ResourcesRepository& resources);
    void GiveProduction(GameResources::ResourcesRepository& resources);
    void WriteRemaining(int64_t now);
    void Attach(Companions::CompanionModel& companion);
    void Detach(Companions::CompanionModel& companion);
};

}  // namespace Orvane::Features::Business

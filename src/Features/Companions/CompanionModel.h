#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Providers/IConfig.h"
#include "Core/Providers/StaticData.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"
#include "Features/Companions/CompanionDataModel.h"
#include "Features/GameResources/ResourceData.h"
#include "Game/Rarity.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Simulation {
class SimulationData;
}

namespace Orvane::Features::Companions {

// Designer data of one companion. Its key is also its name in the windows.
class CompanionStaticData final : public Core::StaticData<> {
public:
    std::string key;
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    // The unit view template and the weapon (an item key) shown in the crew preview.
    std::string viewKey;
    std::string weaponViewKey;
    // Behaviour of a companion unit in the world.
    std::string brain;
    std::string icon;
    // The companion's own currency, a resource key: duplicates received.
    std::string currencyKey;

    std::string_view Key() const override { return key; }

    // {"key", "rarity", "viewKey", "weaponViewKey", "brain"?, "icon", "currencyKey"}; refuses a rarity above
    // Rare, which the damage curve does not know.
    static CompanionStaticData Read(const Engine::AssetNode& node);
};

// One crew slot; `num` (0, 1 or 2) picks its price.
struct CompanionSlotConfig final : Core::IConfig {
    std::string key;
    std::string slotIcon;
    int32_t num = 0;

    std::string_view Key() const override { return key; }

    // {"key", "slotIcon", "num"}: refuses a num outside 0 to 2.
    static CompanionSlotConfig Read(const Engine::AssetNode& node);
};

// The crew's numbers. Every cost list is rented from Core::ListPool<ResourceData>; the caller releases it.
class CompanionBalance final : public Core::BaseBalance {
public:
    int32_t maxEvolution = 5;
    int32_t maxLevel = 100;
    // Timeline play times in minutes at which the three crew slots are priced.
    std::array<float, 3> slotTimings{30.0f, 90.0f, 150.0f};
    // The timeline's "Money" income per second at those times.
    std::array<double, 3> slotGps{};

    void CalcSlotGps(const Simulation::SimulationData& data);
    // Half an hour of the timeline's income at the slot's time, a round figure. Throws std::out_of_range
    // ("slotNum") outside 0 to 2.
    std::unique_ptr<GameResources::CostList> GetSlotUnlockCost(int32_t slotNum) const;
    static int32_t GetEvoReq(int32_t evo) { return evo * 10 + 10; }
    // (level / 100)^1.35 x maxGunDamage x 0.25, 0.5 or 1 by rarity. Throws std::out_of_range ("rarity")
    // above Rare.
    static double GetDamageValue(Inventory::Rarity rarity, int32_t level, double maxGunDamage);
    static double GetAttackRate(std::string_view companionKey, Inventory::Rarity rarity, int32_t level);
    // `level` units of the currency, then "Money" 40 x 1.12^level.
    static std::unique_ptr<GameResources::CostList> GetCost(std::string_view currency, int32_t level);
    static std::unique_ptr<GameResources::CostList> GetUnlockCost(std::string_view currency);
};

// One companion of the player, in the context's key bin of companion models by the hash of its key. Its
// level drives a flat damage modifier; its stats are those its world unit would fight with.
class CompanionModel final
    : public Core::BaseModel<CompanionDataModel, CompanionStaticData, CompanionBalance> {
public:
    // The damage every companion curve is scaled to.
    static constexpr double MaxGunDamage = 900000.0;

    CompanionModel();
    ~CompanionModel() override;
    CompanionModel(const CompanionModel&) = delete;
    CompanionModel& operator=(const CompanionModel&) = delete;

    // The two level-driven modifiers, Damage and AttackRate; declared before the stats that hold them.
    std::map<Core::StatType, std::unique_ptr<Core::StatModifier>> modifiers;
    std::vector<std::unique_ptr<Core::Stat>> ownedStats;
    Core::IntHashMap<Core::Stat*> stats{32};
    // Read by the business windows and the timed businesses; nothing adds to it yet.
    std::vector<std::unique_ptr<Core::StatModifier>> businessModifiers;
    // The player repository's watch on "equipped".
    Core::Subscription<bool> sub;
    bool assembled = false;
    // An action is available: the crew notification writes it; an unlock clears it.
    Core::Var<bool> canUnlock;

    // A new record gets level 1; builds the stats with the level's damage.
    void Init(CompanionDataModel* data, CompanionStaticData* staticData, CompanionBalance* balance) override;
    // By rarity, Common first.
    int32_t CompareTo(const CompanionModel& other) const;

    const std::string& Key() const { return staticData->key; }
    Inventory::Rarity Rarity() const { return staticData->rarity; }
    int32_t Level() const { return data->level->Value(); }
    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    bool IsEquipped() const { return data->equipped->Value(); }
    bool IsManager() const { return data->usedAsManager->Value(); }

    // One unit of the own currency is held (no buy offer) and the companion is still locked.
    bool CanUnlock(Core::GameContext& ctx) const;
    void TryUnlock(Core::GameContext& ctx);
    std::unique_ptr<GameResources::CostList> GetUnlockCost() const;
    bool IsMaxLevel() const;
    std::unique_ptr<GameResources::CostList> GetCost() const;
    bool CanUpgrade(Core::GameContext& ctx) const;
    // Pays the price of the level held and raises it by one; true when it rose.
    bool TryUpgrade(Core::GameContext& ctx);
    void UpdateStats();
    void Refresh() { UpdateStats(); }
    double GetNextDamageValue() const;
    // The final values its unit fights with.
    double Damage();
    // Seconds between attacks: attack rate over additional attack speed.
    double AttackRate();
    bool CanEvo() const;
    void TryEvo();
    // Marks it the manager of a business of that type; a later unassignment keeps the type.
    void EquipToBusiness(std::string_view businessType);
    void UnEquipFromBusiness();
    int32_t GetNumber() const;
};

// One crew slot over its record.
class CompanionSlotModel final
    : public Core::BaseModel<CompanionSlotDataModel, CompanionSlotConfig, CompanionBalance> {
public:
    // Nothing sets it: no slot shows the action marker.
    Core::Var<bool> canUnlock;

    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    bool IsEquipped() const { return data->equipped->Value(); }
    std::string CompanionKey() const { return data->companionKey->Value().value_or(std::string()); }
    int32_t Num() const { return staticData->num; }

    // The caller checks that the slot is unlocked and empty.
    void Equip(CompanionModel& model);
    // Keeps "companionKey": the slot is still found by the companion last put there.
    void Unequip(CompanionModel& equippedItem);
    // The slot's price is affordable under the resources' buy and show rules, and the slot is locked.
    bool CanUnlock(Core::GameContext& ctx, bool withBuy, bool withShow) const;
    void TryUnlock(Core::GameContext& ctx, bool withBuy);
    std::unique_ptr<GameResources::CostList> GetUnlockCost() const;
};

}  // namespace Orvane::Features::Companions

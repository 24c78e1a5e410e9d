#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Engine/Math/Vector.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Mounts/MountData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Simulation {
class SimulationData;
}

namespace Orvane::Features::Mounts {

// Where an upgrade's modifier goes.
enum class UpgradeTarget : int32_t { Mount = 0, Character = 1, Business = 2 };

// One bike upgrade, designer data.
struct MountUpgradeConfig {
    std::string key;
    std::string localizationKey;
    // The bike tier from which the upgrade is open.
    int32_t tier = 1;
    std::string icon;
    Core::StatType type = Core::StatType::Damage;
    Core::StatModType modType = Core::StatModType::Flat;
    UpgradeTarget target = UpgradeTarget::Mount;
    std::string suffix;
    bool isPercentValue = false;
    // The level cap at tier 1, 2, 3 ...: one entry per tier.
    std::vector<int32_t> maxLevels;

    const std::string& Key() const { return key; }
};

// The bike, designer data.
struct MountConfig {
    // The bike's view template; also the config's key.
    std::string view;
    std::string Key;
    int32_t tiersCount = 1;
    // In window order; an upgrade's place here is its place in the save list.
    std::vector<MountUpgradeConfig> upgrades;
    // tiersCount - 1 entries: entry i is the sum of levels that reaches tier i + 2.
    std::vector<int32_t> tiersRequirement;
    // One icon per tier.
    std::vector<std::string> tiersIcon;
    // The bike's own stats, by type.
    std::vector<std::pair<Core::StatType, double>> baseStats;

    // What tiersRequirement must hold: entry i sums the caps at tier i + 1 of the upgrades open there, so
    // a tier is reached with every upgrade open below it at its cap.
    std::vector<int32_t> ComputeTiersRequirement() const;

    // {"view", "tiersCount", "upgrades": [{"key", "localizationKey", "tier", "icon", "type", "modType",
    // "target", "suffix"?, "isPercentValue"?, "maxLevels"}], "tiersRequirement"?, "tiersIcon",
    // "baseStats": {type name: value}}. A missing tiersRequirement is computed. Refuses, naming the fault
    // (and the upgrade), caps that miss a tier, requirements that disagree with the caps, fewer icons than
    // tiers, and base stats without Speed and Damage.
    static MountConfig Read(const Engine::AssetNode& node);
};

class MountModel;
class MountUpgradeModel;

// The bike's numbers: costs from the progression timeline, values from level curves and the bosses' hit
// points.
class MountBalance : public Core::BaseBalance {
public:
    Core::GameContext* gameContext = nullptr;
    // The bike whose tier the values and costs follow.
    MountModel* model = nullptr;

    void Init(Core::GameContext& ctx) { gameContext = &ctx; }

    // "Money" 100, rented.
    std::unique_ptr<GameResources::CostList> GetRenovationCost() const;
    // One entry {currency, cost} for `lvl` (the saved level when below 0) at `tier`, rented. Throws
    // std::out_of_range naming "statType" for a type without a curve and "tier" outside 1 to 3.
    std::unique_ptr<GameResources::CostList> GetCost(const MountUpgradeModel& upgrade, int32_t tier,
                                                     Core::GameContext& ctx, int32_t lvl) const;
    double GetPrice(const MountUpgradeModel& upgrade, int32_t tier, Core::GameContext& ctx,
                    int32_t lvl) const;
    // The upgrade's value at `level` under the bike's current tier.
    double GetValue(const MountUpgradeModel& upgrade, int32_t level) const;
    // "Money" in variants "A" and "D" of "WithBikeBlackMarket", "Springs" otherwise.
    static std::string Currency(Core::GameContext& ctx);

private:
    // The three spans of money read from this timeline, kept while it stays the same.
    mutable const Simulation::SimulationData* spansOf_ = nullptr;
    mutable std::array<double, 3> spans_{};
    mutable Items::FindQMemo findQ_;
};

// One upgrade over its saved level, with its "BIKE_UPGRADES_TITLE" modifier.
class MountUpgradeModel final : public Core::BaseModel<MountUpgradeData, MountUpgradeConfig, MountBalance> {
public:
    std::unique_ptr<Core::StatModifier> statModifier;

    void Init(MountUpgradeData* data, MountUpgradeConfig* config, MountBalance* balance) override;

    int32_t Level() const { return data->level->Value(); }
    bool IsUnlocked(int32_t currentTier) const { return currentTier >= staticData->tier; }
    // The cap at `currentTier`, the last one past the list.
    int32_t MaxLevel(int32_t currentTier) const;
    bool IsMaxLevel(int32_t currentTier) const { return Level() >= MaxLevel(currentTier); }
    // Rented; `lvl` below 0 means the saved level.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost(int32_t tier, Core::GameContext& ctx,
                                                            int32_t lvl = -1) const;
    bool IsEnoughCurrency(int32_t tier, Core::GameContext& ctx, bool withBuy) const;
    bool CanUpgrade(Core::GameContext& ctx, int32_t currentTier, bool withBuy) const;
    // Pays and raises the level; true when it did. A buyable shortage opens its store window instead.
    bool TryUpgrade(Core::GameContext& ctx, int32_t tier);
    void Refresh() { statModifier->UpdateValue(Level()); }
};

// A fixed bonus of a tier.
struct MountTierStatModifier {
    std::unique_ptr<Core::StatModifier> statModifier;
    UpgradeTarget target = UpgradeTarget::Character;
};

// The bike the player owns: its saved state, its upgrades and tiers, and the garage's renovation.
class MountModel final : public Core::BaseModel<MountData, MountConfig, MountBalance>,
                         public Buildings::IUnlockableBuildingModel {
public:
    // The present driving speed, kept by the bike in the world.
    float currentSpeed = 0.0f;
    std::vector<std::unique_ptr<MountUpgradeModel>> upgrades;
    // The bike's own stats by type number.
    std::map<int32_t, std::unique_ptr<Core::Stat>> stats;
    // The drop bonus from tier 2, the sequential shot bonus from tier 3.
    std::array<MountTierStatModifier, 2> tierStatModifiers;
    // Set whenever the tier progress changes.
    Core::Var<bool> refresh;
    Core::GameContext* gameContext = nullptr;
    int32_t previousTierProgress = 0;

    MountModel();
    ~MountModel() override;
    MountModel(const MountModel&) = delete;
    MountModel& operator=(const MountModel&) = delete;

    // The model of the game's repository, or nullptr before it is built.
    static MountModel* Of(Core::GameContext& ctx);

    void Init(MountData* data, MountConfig* config, MountBalance* balance) override;
    void Construct(Core::GameContext& ctx) { gameContext = &ctx; }
    // The stats from the config's base stats.
    void InitStats();
    void InitTierStats();

    // The sum of the upgrade levels; a change raises `refresh` and re-evaluates the stats.
    int32_t TierProgress();
    int32_t CalculateCurrentTier();
    // Saves a changed tier and reports it; a rise of an owned bike offers the tier-up purchase.
    int32_t GetCurrentTier();
    void UpdateStats();
    // What capping every upgrade at the current tier still costs.
    double CalculateTotalMoneyForNextTier(Core::GameContext& ctx);
    void AddStatModifier(Core::StatModifier& modifier, Core::StatType statType);
    // The bike stat of `type`, or nullptr.
    Core::Stat* GetStat(Core::StatType type) const;
    // The upgrade of `key`, or nullptr.
    MountUpgradeModel* Upgrade(std::string_view key) const;

    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;
    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;

    // What the bike in the world reads.
    bool IsUnlocked() const { return data->unlocked->Value(); }
    bool IsBuildingUnlocked() const { return data->isBuildingUnlocked->Value(); }
    bool IsMounted() const { return data->mounted->Value(); }
    // The saved tier, as last computed.
    int32_t Tier() const { return data->tier->Value(); }
    Engine::Vector3 LastPosition() const { return data->lastPosition->GetValue(); }
    Engine::Vector3 LastRotation() const { return data->lastRotation->GetValue(); }
    // Written every ridden frame: no notification.
    void SetLastPosition(const Engine::Vector3& position) { data->lastPosition->SetValue(position); }
    void SetLastRotation(const Engine::Vector3& euler) { data->lastRotation->SetValue(euler); }
    void SetMounted(bool mounted) { data->mounted->Value(mounted); }
    // The top speed: the Speed stat, or 20 in variant "D" of "WithBikeBlackMarket".
    float TopSpeed(Core::GameContext& ctx);
    // What a collision deals: the Damage stat, or in variant "D" the value of the basic training's first
    // Damage line.
    double CollisionDamage(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Mounts

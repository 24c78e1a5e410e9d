#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Gym/GymAchievements.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Gym {

class GymModel;
class GymPerk;

namespace Perks {

// The perks' values by level. A perk level costs nothing and has no top, as the designers left it.
class GymPerksBalance {
public:
    static double GetValue(Core::StatType type, int32_t level);
    // One entry without a resource key, amount 0: affordable, spending nothing.
    static std::unique_ptr<GameResources::CostList> GetCost(int32_t level);
};

// A perk of the designers' table: it raises one gym stat.
struct StatGymPerk {
    std::string key;
    std::string icon;
    std::string label;
    // {0} the current value, {1} the next one.
    std::string description;
    std::string prefix;
    std::string suffix;
    Core::StatType statType = Core::StatType::Damage;
    Core::StatModType statModType = Core::StatModType::Flat;

    static StatGymPerk Read(const Engine::AssetNode& node);
};

// A perk over its saved level, feeding its gym stat.
class GymPerkModel {
public:
    GymPerkModel(GymPerk& data, const StatGymPerk& config);
    GymPerkModel(const GymPerkModel&) = delete;
    GymPerkModel& operator=(const GymPerkModel&) = delete;
    ~GymPerkModel();

    // Builds the modifier at the saved level and adds it to the gym's stat.
    void WarmUp(GymModel& model);
    int32_t Level() const;
    void LevelUp();
    // Free: one more level every time.
    void Upgrade();
    std::string GetDescription(int32_t nextLevel) const;

    GymPerk* data = nullptr;
    const StatGymPerk* staticData = nullptr;
    std::unique_ptr<Core::StatModifier> statModifier;

private:
    GymModel* model_ = nullptr;
};

}  // namespace Perks

namespace LevelUpPerks {

enum class LevelUpPerkKind { EnergyPotion, StaminaPotion, Stat };

// One choice of the level-up window.
struct BaseLevelUpPerk {
    std::string key;
    LevelUpPerkKind kind = LevelUpPerkKind::Stat;
    float amount = 0.0f;
    std::string suffix;
    Core::StatType statType = Core::StatType::Strength;
    Core::StatModType statModType = Core::StatModType::Flat;

    // What the window shows: "+5 energy potions", "+1 stamina potions", "+5% PointsMultiplier".
    std::string Text() const;
    static BaseLevelUpPerk Read(const Engine::AssetNode& node);
};

class GymLevelUpPerkModel {
public:
    GymLevelUpPerkModel(GymPerk& data, const BaseLevelUpPerk& config);
    GymLevelUpPerkModel(const GymLevelUpPerkModel&) = delete;
    GymLevelUpPerkModel& operator=(const GymLevelUpPerkModel&) = delete;
    ~GymLevelUpPerkModel();

    // A stat perk rebuilds its modifier from the saved level; the potions given earlier are saved counts.
    void WarmUp(GymModel& model);
    int32_t Level() const;
    // One more level: potions added, or the stat's modifier at the new level.
    void LevelUp();

    GymPerk* data = nullptr;
    const BaseLevelUpPerk* staticData = nullptr;
    std::unique_ptr<Core::StatModifier> statModifier;

private:
    GymModel* model_ = nullptr;
};

}  // namespace LevelUpPerks

// The gym's designer tables ("Gym/Gym"), published for its repository.
struct GymTables {
    std::vector<Perks::StatGymPerk> perks;
    std::vector<LevelUpPerks::BaseLevelUpPerk> levelUpPerks;
    // None in the shipped data.
    std::vector<Achievements::GymBaseAchievement> achievements;

    static GymTables Read(const Engine::AssetNode& node);
    // The shipped tables, from the asset "Gym/Gym" of the main asset database.
    static GymTables Shipped();
};

}  // namespace Orvane::Features::Gym

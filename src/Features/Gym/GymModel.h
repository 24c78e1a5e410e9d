#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymData.h"
#include "Features/Gym/GymStaticData.h"

namespace Orvane::Features::Gym {

// The quality of a repeat.
enum class RepeatQuality : int32_t {
    None = 0,
    SuperSuccess = 1,
    Success = 2,
    Neutral = 3,
    Safety = 4,
    Fail = 5
};

// What one finished exercise gave.
struct GymSetReward {
    float coef = 0.0f;        // the weight's reward coefficient
    float tempPoints = 0.0f;  // the repeats' points
    float doYpadyPoints = 0.0f;
    float val = 0.0f;  // added to the inner strength and to the experience
    float total = 0.0f;
    bool proteinShock = false;
    // What the multipliers stood at when the exercise ended.
    float pumpRage = 0.0f;
    float adrenalineBoost = 0.0f;
};

// The gym mini-game's state: its saved record, its 25 stats (Strength to PumpRageValue) and the running
// exercise, which is not saved.
class GymModel final : public Core::BaseModel<GymData, GymStaticData, GymBalance> {
public:
    static constexpr double POWER_VALUE = 1.04;
    static constexpr double POWER_TIME_GROW_PER_TEN_KG = 2.0;
    static constexpr double POWER_POINT_GROW_PER_TEN_KG = 1.7;
    static constexpr double POWER_RESOURCES_GROW_PER_TEN_KG = 1.3;
    static constexpr double PART_STRENGTH_FROM_EXERCISES = 0.7;
    static constexpr double PowerCostGrow = 2.89;
    static constexpr Core::StatType FirstStat = Core::StatType::Strength;
    static constexpr Core::StatType LastStat = Core::StatType::PumpRageValue;
    // What the counted repeats of a fresh save earn, in order.
    static constexpr std::array<float, 10> points{1, 2, 3, 4, 5, 5, 4, 3, 2, 1};

    GymModel() = default;
    GymModel(const GymModel&) = delete;
    GymModel& operator=(const GymModel&) = delete;
    ~GymModel() override;

    void Init(GymData* data, GymStaticData* staticData, GymBalance* balance) override;

    // The current value of a gym stat (recomputed first when out of date).
    double Value(Core::StatType type) const;
    Core::Stat& StatOf(Core::StatType type) const { return *stats.at(type); }

    std::map<Core::StatType, std::unique_ptr<Core::Stat>> stats;
    std::unique_ptr<Core::StatModifier> strength;

    Core::Var<bool> isExercise;
    Core::Var<int32_t> repeats;
    Core::Var<double> timer;
    Core::Var<bool> inRepeat;
    Core::Var<float> pumpRage;
    Core::Var<float> pumpRageVisual;
    Core::Var<float> adrenaline;
    Core::Var<bool> showAchievement;
    // Zone widths, fractions of the bar, each centred on its middle.
    Core::Var<float> superSuccessChance;
    Core::Var<float> successChance;
    Core::Var<float> neutralChance;
    Core::Var<float> safetyChance;
    Core::Var<float> pointerVal;
    float time = 0.0f;
    Core::Var<float> adrenalineBoost;
    Core::Var<float> doYpadyPoints;
    Core::Var<int32_t> quality;
    Core::Var<double> consumption;
    Core::Var<float> tempPoints;
    float speedCoef = 0.0f;
    // The reward of the last exercise, granted when it ended; the reward window shows it.
    GymSetReward lastSetReward;
    // Kept by the start command, disposed by the stop command.
    Core::Subscription<double> sub;
    Core::Subscription<bool> sub2;
    Core::Subscription<bool> sub3;
    Core::Subscription<float> sub4;

private:
    std::vector<Core::Subscription<double>> statSubscriptions_;
    Core::Subscription<double> staminaShown_;
};

}  // namespace Orvane::Features::Gym

/*
 * Runs the gym exercise as free functions over the model. StartExercise sets the zone widths,
 * ProcessPointer sweeps the pointer, and StartRepeat scores its distance from the bar's middle and
 * charges energy and stamina. The caller then runs the timer down with ProcessRepeat and calls
 * EndRepeat, which counts the repeat, resizes the zones for the energy left and ends the exercise
 * when none remains. Ending grants the reward, which raises inner strength and so the weight that
 * can be lifted next. Regeneration, potions, levels and perk points work on the same saved record.
 */
#include "Features/Gym/GymModelExtensions.h"

#include <algorithm>
#include <cmath>

#include "Core/Pools/ListPool.h"
#include "Engine/Random.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Gym::GymModelExtensions {

using Core::StatType;

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

double Energy(const GymModel& model) {
    return model.data->energy->Value();
}

double Stamina(const GymModel& model) {
    return model.data->stamina->Value();
}

double Weight(const GymModel& model) {
    return model.data->weight->Value();
}

// Not a plain read: GetOrCreate adds an entry for a perk that has none, so the model cannot be
// const.
int32_t PerkLevel(GymModel& model, const char* key) {
    return model.data->perks->GetOrCreate(key).level->Value();
}

}  // namespace

double CalcStrength(const GymModel& model) {
    const auto s = static_cast<float>(model.data->innerStrength->Value());
    // A logarithm to base 2.89: it is 0 at no inner strength and 1 at 1323, where (1323 + 700) /
    // 700 = 2.89, adding 7 strength.
    const auto logarithm = static_cast<float>(std::log((static_cast<double>(s) + 700.0) / 700.0) /
                                              std::log(GymModel::PowerCostGrow));
    return GymBalance::Asymptote(s, 1.0f / 150.0f, 15.0f) + 55.0f + 7.0f * logarithm +
           GymBalance::Asymptote(s, 1.0f / 1500.0f, 20.0f);
}

bool CanExercise(const GymModel& model) {
    return !model.isExercise.Value();
}

void StartExercise(GymModel& model) {
    // Time 0 puts the pointer at the bar's 0 end on the next ProcessPointer.
    model.time = 0.0f;
    CalcChances(model);
    model.isExercise.Value(true);
}

bool CanRepeat(const GymModel& model) {
    return !model.inRepeat.Value();
}

void StartRepeat(GymModel& model) {
    const double held = Energy(model);
    // The base charge is at most a quarter of the energy held: with 100 held, a consumption of 40
    // is charged as 25.
    const double base = std::min(GetEnergyConsumption(model), held * 0.25);
    model.timer.Value(1.5);
    // Distance from the middle, 0 to 0.5. Zone widths span both sides, so each check compares with
    // half a width.
    const float d = std::abs(0.5f - model.pointerVal.Value());
    RepeatQuality quality = RepeatQuality::Success;
    double cost = base;
    // Later checks override earlier ones, in this order.
    if (d < model.superSuccessChance.Value() * 0.5f) {
        quality = RepeatQuality::SuperSuccess;
        cost = base * model.Value(StatType::SuperSuccessEnergyConsumption) * 0.01;
    }
    if (d > model.successChance.Value() * 0.5f) {
        quality = RepeatQuality::Neutral;
        cost = 2.0 * cost;
    }
    // Reachable only while the safety zone is wider than the neutral one. The charge is a
    // percentage of the energy held, not of the base cost.
    if (model.neutralChance.Value() * 0.5f < d && d <= model.safetyChance.Value() * 0.5f) {
        quality = RepeatQuality::Safety;
        cost = held * model.Value(StatType::SafetyQuality) * 0.01;
    }
    // A miss takes all the energy and doubles the wait. EndRepeat then finds the bar empty and
    // ends the exercise, unless energy was added meanwhile.
    if (d > std::max(model.safetyChance.Value(), model.neutralChance.Value()) * 0.5f) {
        quality = RepeatQuality::Fail;
        cost = held;
        model.timer.Value(3.0);
    }
    model.consumption.Value(cost);
    model.quality.Value(static_cast<int32_t>(quality));
    // The cost can exceed what is held, for instance with a safety percentage above 100, so only
    // the held part is spent. The same amount is taken from stamina.
    const double spent = std::min(cost, held);
    model.data->energy->Value(std::max(0.0, held - spent));
    model.data->stamina->Value(std::max(0.0, Stamina(model) - spent));
    // The meter does not fill while a boost is active. Spending 20 at a conversion of 50 adds 10,
    // up to the capacity.
    if (model.adrenalineBoost.Value() == 0.0f)
        model.adrenaline.Value(static_cast<float>(
            std::min(model.adrenaline.Value() + spent * model.Value(StatType::AdrenalineConversion) * 0.01,
                     model.Value(StatType::AdrenalineCapacity))));
    // Grows with the share of the energy capacity spent: 20 of 100 at a PumpRageValue of 5 adds 1.
    if (quality != RepeatQuality::Fail && PerkLevel(model, "pump") >= 1)
        model.pumpRage.Value(
            static_cast<float>(model.pumpRage.Value() +
                               spent * model.Value(StatType::PumpRageValue) / model.Value(StatType::Energy)));
    model.inRepeat.Value(true);
}

void ProcessRepeat(GymModel& model, double deltaTime) {
    // Stops at 0 and leaves the repeat running; EndRepeat is a separate call.
    model.timer.Value(std::max(0.0, model.timer.Value() - deltaTime));
}

void EndRepeat(GymModel& model, double nowSeconds) {
    const int32_t done = model.repeats.Value();
    const auto& efficiency = model.data->efficiency->values;
    // The repeats already done index the list, so on a fresh save the third repeat (done = 2)
    // earns 3. Past the tenth, or past the list's end, a repeat earns 1.
    const float eff = done < static_cast<int32_t>(GymModel::points.size()) && done < efficiency.length
                          ? efficiency.data[done]->eff->Value()
                          : 1.0f;
    // Relies on the order of RepeatQuality: Fail is the one value above Safety, and it earns no
    // points and is not counted.
    if (model.quality.Value() <= static_cast<int32_t>(RepeatQuality::Safety)) {
        model.doYpadyPoints.Value(
            static_cast<float>(model.doYpadyPoints.Value() + model.Value(StatType::DoYpady)));
        model.tempPoints.Value(model.tempPoints.Value() + eff);
        model.repeats.Value(done + 1);
    }
    // Must be cleared before EndExercise, which does nothing during a repeat.
    model.inRepeat.Value(false);
    CalcChances(model);
    if (Energy(model) <= 0.0)
        EndExercise(model, nowSeconds);
    else if (Weight(model) > model.data->maxWeight->Value())
        model.data->maxWeight->Value(Weight(model));
}

// Drops the repeat uncounted; the energy and stamina charged at its start stay spent.
void StopRepeat(GymModel& model) {
    model.inRepeat.Value(false);
}

void EndExercise(GymModel& model, double nowSeconds) {
    // Also keeps a second call from granting the reward twice.
    if (model.inRepeat.Value() || !model.isExercise.Value())
        return;
    // Stored before isExercise changes, so whoever reacts to the end finds the finished reward.
    model.lastSetReward = GrantSetReward(model, Engine::Random::Global().value(), nowSeconds);
    model.isExercise.Value(false);
}

bool IsFail(const GymModel& model) {
    const float d = std::abs(0.5f - model.pointerVal.Value());
    // Has to match the Fail check in StartRepeat.
    return d > std::max(model.safetyChance.Value(), model.neutralChance.Value()) * 0.5f;
}

void ProcessPointer(GymModel& model, float dt) {
    // Folds time into a period of 2, which the next lines turn into a back-and-forth sweep: 0
    // gives 0, 1 gives 1, and 3.5 folds to 1.5 and gives 0.5.
    float x = model.time - std::floor(model.time * 0.5f) * 2.0f;
    x = std::max(x, 0.0f);
    model.pointerVal.Value(1.0f - std::abs(std::min(x, 2.0f) - 1.0f));
    // Concentration above 1 slows the pointer more with each counted repeat: 1.1 after four
    // repeats gives 0.1 * 5, dividing the speed by 1.5. A larger PointerSpeed also slows it, and
    // so does an adrenaline boost, where 50 divides by another 1.5.
    const auto concentration =
        static_cast<float>((model.Value(StatType::Concentration) - 1.0) * (model.repeats.Value() + 1));
    model.time += static_cast<float>(model.speedCoef * dt / model.Value(StatType::PointerSpeed) /
                                     (concentration + 1.0f) / (model.adrenalineBoost.Value() * 0.01f + 1.0f));
}

float CalcBaseChance(const GymModel& model) {
    // A quarter of the held energy measured in repeats: 100 energy at a consumption of 50 gives
    // 0.5. Below 1, StartRepeat's cap applies.
    return static_cast<float>(Energy(model) * 0.25 / GetEnergyConsumption(model));
}

// Turns a percentage into a zone width: 100 gives 0.1. Growth is halved from 150 to 450 percent,
// so 300 gives 0.225 and not 0.3, and is full again beyond. The pieces meet at both ends, so the
// width never jumps.
float GetSuccessRate(float percent) {
    const float v = percent * 0.2f * 0.01f;
    float g = v;
    if (v > 0.9f)
        g = v - 0.3f;
    else if (v > 0.3f)
        g = 0.3f + (v - 0.3f) * 0.5f;
    return g * 1000.0f * 0.5f * 0.001f;
}

void CalcChances(GymModel& model) {
    const float b = CalcBaseChance(model);
    // Short energy makes the pointer faster and softens the narrowing of the zones by the same
    // factor: a base chance of 0.5 gives 2^0.3, about 1.23. From 1 upwards the factor is 1.
    model.speedCoef = std::pow(b < 1.0f ? 1.0f / b : 1.0f, 0.3f);
    const double scaled = static_cast<double>(b) * model.speedCoef;
    const auto rate = [](double percent) {
        return std::min(GetSuccessRate(static_cast<float>(percent)), 1.0f);
    };
    model.superSuccessChance.Value(rate(model.Value(StatType::SuperSuccessRange) * scaled));
    model.successChance.Value(rate(b * 100.0f * model.speedCoef));
    model.neutralChance.Value(rate(b * 300.0f * model.speedCoef));
    model.safetyChance.Value(rate(model.Value(StatType::SafetyRange) * (b * 300.0f) * model.speedCoef));
}

double GetEnergyPenaltyForPower(const GymModel& model) {
    // No loss at 85% energy or more; an empty bar leaves about 0.62 of the strength.
    return std::pow(Clamp01(static_cast<float>(Energy(model) / model.Value(StatType::Energy) + 0.15)), 0.25);
}

double GetStaminaPenaltyForPower(const GymModel& model) {
    // LowStaminaPenalty is added to the fraction, so a higher value softens the loss. With it at
    // 0, empty stamina leaves about 0.4 of the strength.
    return std::pow(Clamp01(static_cast<float>(Stamina(model) / model.Value(StatType::Stamina) + 0.1 +
                                               model.Value(StatType::LowStaminaPenalty))),
                    0.4);
}

double EnergyConsumptionFromStamina(const GymModel& model) {
    // Used as a divisor, and the 0.1 keeps it above zero: empty stamina makes a repeat cost about
    // 3.2 times as much, while 90% or more adds nothing.
    return std::pow(Clamp01(static_cast<float>(Stamina(model) / model.Value(StatType::Stamina) + 0.1)), 0.5);
}

double GetEnergyConsumption(const GymModel& model) {
    const double s = model.Value(StatType::Strength);
    const double e = model.Value(StatType::Energy);
    const double w = Weight(model);
    // Needs a weight below strength + 1, or the root has no finite value. SetWeight caps the
    // weight at the Strength of that moment.
    const double a = std::pow(s / (s - w + 1.0), 0.5);
    const double r = std::pow(GymModel::POWER_RESOURCES_GROW_PER_TEN_KG, (w - 50.0) * 0.1);
    const double effective = s * GetEnergyPenaltyForPower(model) * GetStaminaPenaltyForPower(model);
    // Doubles for each tenth of effective strength above 0.7: a ratio of 0.8 gives 2 and 1.0 gives
    // 8, the clamp's top.
    double overload = std::clamp(std::pow(GymModel::POWER_TIME_GROW_PER_TEN_KG,
                                          (w / effective - GymModel::PART_STRENGTH_FROM_EXERCISES) / 0.1),
                                 1.0, 8.0);
    // Here the clamp has already reached 8, so the steeper power takes over: a ratio of 1.1 adds a
    // factor of about 2.14, some 17 in all.
    if (w > effective)
        overload *= std::pow(w / effective, 8.0);
    return (e * 0.02 + 5.0 * a * r) * overload / EnergyConsumptionFromStamina(model);
}

void Regen(GymModel& model, int64_t totalSeconds) {
    const int64_t elapsed = totalSeconds - model.data->lastRefresh->Value();
    // Less than a whole second, or a clock that went back, changes nothing and keeps the old
    // stamp, so calls within the same second lose no time.
    if (elapsed < 1)
        return;
    model.data->lastRefresh->Value(totalSeconds);
    const auto seconds = static_cast<double>(elapsed);
    model.data->energy->Value(std::clamp(Energy(model) + model.Value(StatType::EnergyRegen) * seconds, 0.0,
                                         model.Value(StatType::Energy)));
    model.data->stamina->Value(std::clamp(Stamina(model) + model.Value(StatType::StaminaRegen) * seconds, 0.0,
                                          model.Value(StatType::Stamina)));
}

void SetWeight(GymModel& model, double weight) {
    // The lower bound is tested first: with a Strength of 55, 10 becomes 20 and 80 becomes 55.
    model.data->weight->Value(weight < 20.0 ? 20.0 : std::min(model.Value(StatType::Strength), weight));
}

void AddEnergy(GymModel& model, double value) {
    // Capped at the top only; a negative value could take the bar below 0.
    model.data->energy->Value(std::min(model.Value(StatType::Energy), Energy(model) + value));
}

void AddStamina(GymModel& model, double value) {
    model.data->stamina->Value(std::min(model.Value(StatType::Stamina), Stamina(model) + value));
}

bool CanDrinkEnergyPotion(const GymModel& model) {
    return model.data->energyPotion->Value() > 0;
}

bool CanDrinkStaminaPotion(const GymModel& model) {
    return model.data->staminaPotion->Value() > 0;
}

void DrinkEnergyPotion(GymModel& model) {
    if (!CanDrinkEnergyPotion(model))
        return;
    model.data->energyPotion->Value(model.data->energyPotion->Value() - 1);
    // Adding a whole capacity under the cap fills the bar from any level. The potion is used up
    // even when the bar is full.
    AddEnergy(model, model.Value(StatType::Energy));
}

void DrinkStaminaPotion(GymModel& model) {
    if (!CanDrinkStaminaPotion(model))
        return;
    model.data->staminaPotion->Value(model.data->staminaPotion->Value() - 1);
    AddStamina(model, model.Value(StatType::StaminaPotionCapacity));
}

float GetCoefMoneyFromWeight(float weight) {
    // A weight of 50 gives 9, and each 10 more multiplies by 1.7, so 60 gives 15.3.
    return 9.0f *
           std::pow(static_cast<float>(GymModel::POWER_POINT_GROW_PER_TEN_KG), (weight - 50.0f) * 0.1f);
}

std::vector<float> GetReward(const GymModel& model) {
    std::vector<float> values;
    const auto& efficiency = model.data->efficiency->values;
    for (int32_t i = 0; i < efficiency.length; ++i)
        values.push_back(efficiency.data[i]->eff->Value());
    return values;
}

double GetRequiredExp(const GymModel& model) {
    // Level 1 needs 1.07 * 200 = 214 and level 2 needs 1.1449 * 310, about 355.
    const int32_t level = model.data->level->Value();
    return std::pow(1.07f, static_cast<float>(level)) *
           static_cast<float>((10 * level + 90) * (level - 1) + 200);
}

void AddExp(GymModel& model, double amount) {
    model.data->exp->Value(model.data->exp->Value() + amount);
    int32_t gained = 0;
    // The price is worked out again for each level, and required still holds the old level's price
    // when it is subtracted. From level 1 with no experience, 600 pays 214 and then about 355,
    // reaching level 3 with about 31 left and two choices gained.
    for (double required = GetRequiredExp(model); model.data->exp->Value() >= required;
         required = GetRequiredExp(model)) {
        model.data->level->Value(model.data->level->Value() + 1);
        model.data->exp->Value(model.data->exp->Value() - required);
        ++gained;
    }
    // Choices not yet made stay waiting.
    if (gained > 0)
        model.data->levelPoints->Value(model.data->levelPoints->Value() + gained);
}

std::unique_ptr<GameResources::CostList> GetPerkPointCost(const GymModel&) {
    return Core::ListPool<GameResources::ResourceData>::Rent();
}

bool CanBuyPerkPoint(const GymModel& model, const GameResources::ResourcesRepository& resources) {
    auto cost = GetPerkPointCost(model);
    const bool enough = resources.IsEnough(*cost);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return enough;
}

void BuyPerkPoint(GymModel& model, GameResources::ResourcesRepository& resources) {
    auto cost = GetPerkPointCost(model);
    // Checks the price itself, so a call without CanBuyPerkPoint changes nothing when resources
    // fall short. The list is released either way.
    if (resources.IsEnough(*cost)) {
        model.data->perkPointsBought->Value(model.data->perkPointsBought->Value() + 1);
        GameResources::Remove(resources, *cost);
    }
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}

bool CanAdrenaline(const GymModel& model) {
    return model.adrenaline.Value() > 1.0f;
}

void UseAdrenaline(GymModel& model) {
    if (!CanAdrenaline(model))
        return;
    // The whole meter becomes the boost, which lasts until GrantSetReward clears it.
    model.adrenalineBoost.Value(model.adrenaline.Value());
    model.adrenaline.Value(0.0f);
}

GymSetReward GrantSetReward(GymModel& model, float random, double nowSeconds) {
    GymSetReward reward;
    // These values are copied before the counters are cleared below.
    reward.coef = GetCoefMoneyFromWeight(static_cast<float>(Weight(model)));
    reward.tempPoints = model.tempPoints.Value();
    reward.doYpadyPoints = model.doYpadyPoints.Value();
    reward.pumpRage = model.pumpRage.Value();
    reward.adrenalineBoost = model.adrenalineBoost.Value();
    // This unmultiplied value feeds inner strength and experience; the multipliers touch only the
    // total. Six points at weight 50 give 54, and a boost of 50 alone makes the total 81.
    reward.val = reward.doYpadyPoints + reward.tempPoints * reward.coef;
    model.data->innerStrength->Value(model.data->innerStrength->Value() + reward.val);
    AddExp(model, reward.val);
    double total = reward.val * model.Value(StatType::PointsMultiplier) *
                   (model.Value(StatType::PumpRage) * model.pumpRage.Value() * 0.01 + 1.0) *
                   (model.adrenalineBoost.Value() * 0.01 + 1.0);
    // CritExercise is a percentage: 20 triggers on draws up to 0.2.
    if (model.Value(StatType::CritExercise) * 0.01 >= random) {
        reward.proteinShock = true;
        total *= model.Value(StatType::CritValueExercise);
    }
    reward.total = static_cast<float>(total);
    // Strength is recomputed only after the inner strength has grown, or the modifier would keep
    // its old value.
    model.strength->UpdateValue(0);
    model.doYpadyPoints.Value(0.0f);
    model.tempPoints.Value(0.0f);
    model.repeats.Value(0);
    model.adrenalineBoost.Value(0.0f);
    // Regeneration counts from the exercise's end, so the time before it is not credited
    // afterwards.
    model.data->lastRefresh->Value(static_cast<int64_t>(nowSeconds));
    return reward;
}

}  // namespace Orvane::Features::Gym::GymModelExtensions

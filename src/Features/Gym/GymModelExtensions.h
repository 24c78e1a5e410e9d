#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Features/GameResources/ResourceData.h"
#include "Features/Gym/GymModel.h"

namespace Orvane::Features::GameResources {
class ResourcesRepository;
}

namespace Orvane::Features::Gym {

// The rules of the gym's exercise, on its model. All on the main thread.
namespace GymModelExtensions {

// The Strength modifier's value from the inner strength.
double CalcStrength(const GymModel& model);

bool CanExercise(const GymModel& model);
void StartExercise(GymModel& model);
bool CanRepeat(const GymModel& model);
// Scores the repeat at the pointer's position and charges it.
void StartRepeat(GymModel& model);
void ProcessRepeat(GymModel& model, double deltaTime);
// Counts the finished repeat; an empty energy bar ends the exercise.
void EndRepeat(GymModel& model, double nowSeconds);
void StopRepeat(GymModel& model);
// Ends the exercise between repeats and grants its set reward there and then, so that nothing is lost
// whatever the windows do; during a repeat nothing happens.
void EndExercise(GymModel& model, double nowSeconds);
bool IsFail(const GymModel& model);
void ProcessPointer(GymModel& model, float dt);
float CalcBaseChance(const GymModel& model);
void CalcChances(GymModel& model);
float GetSuccessRate(float percent);
double GetEnergyConsumption(const GymModel& model);
double GetEnergyPenaltyForPower(const GymModel& model);
double GetStaminaPenaltyForPower(const GymModel& model);
double EnergyConsumptionFromStamina(const GymModel& model);
void Regen(GymModel& model, int64_t totalSeconds);
void SetWeight(GymModel& model, double weight);
void AddEnergy(GymModel& model, double value);
void AddStamina(GymModel& model, double value);
bool CanDrinkEnergyPotion(const GymModel& model);
bool CanDrinkStaminaPotion(const GymModel& model);
void DrinkEnergyPotion(GymModel& model);
void DrinkStaminaPotion(GymModel& model);
float GetCoefMoneyFromWeight(float weight);
std::vector<float> GetReward(const GymModel& model);
double GetRequiredExp(const GymModel& model);
// Adds experience, raising levels; each level gained adds one level-up choice to those still waiting.
void AddExp(GymModel& model, double amount);
// A perk point's price: nothing, as the designers left it (a pooled list; the caller releases it).
std::unique_ptr<GameResources::CostList> GetPerkPointCost(const GymModel& model);
bool CanBuyPerkPoint(const GymModel& model, const GameResources::ResourcesRepository& resources);
// One more perk point bought when the resources cover its price, which is then spent.
void BuyPerkPoint(GymModel& model, GameResources::ResourcesRepository& resources);
bool CanAdrenaline(const GymModel& model);
void UseAdrenaline(GymModel& model);
// The reward of the exercise just ended: inner strength, experience and the shown total; the exercise's
// counters are cleared. `random` is a uniform draw in [0, 1] for the protein shock.
GymSetReward GrantSetReward(GymModel& model, float random, double nowSeconds);

}  // namespace GymModelExtensions

}  // namespace Orvane::Features::Gym

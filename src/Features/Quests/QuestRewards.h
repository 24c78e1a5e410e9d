#pragma once

#include <vector>

#include "Features/Gates/GatesReward.h"
#include "Features/GunSmith/GunSmithReward.h"
#include "Features/Quests/QuestEffect.h"
#include "Features/Training/TrainingReward.h"
#include "Game/IReward.h"

namespace Orvane::Features::Quests {

// Opens the gate of its reward's key when its step ends.
using GiveGateEffectOnEnd = GiveRewardEffectOnEnd<Gates::GatesReward>;
// Offers the gym when its step ends.
using GiveTrainingEffectOnEnd = GiveRewardEffectOnEnd<Training::TrainingReward>;
// Offers the gun smith when its step ends.
using GiveGunStoreEffectOnEnd = GiveRewardEffectOnEnd<GunSmith::GunSmithReward>;

// What the first quest gives: the gate "Gates_0" opened, the gym and the advanced training offered.
std::vector<GameReward::Reward> Quest1Reward();

}  // namespace Orvane::Features::Quests

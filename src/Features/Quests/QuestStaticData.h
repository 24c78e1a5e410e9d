#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Features/Quests/QuestStep.h"
#include "Game/IReward.h"

namespace Orvane::Features::Quests {

// One quest of the quest table.
class QuestStaticData final : public Core::IConfig {
public:
    std::string key;
    bool activeByDefault = false;
    std::string questName;
    // The quest whose completion starts this one; empty when it waits for nothing.
    std::string unlockQuest;
    std::string icon;
    std::vector<std::unique_ptr<QuestStep>> steps;
    std::vector<GameReward::Reward> reward;
    // Granted instead of `reward` when present, also when empty.
    std::optional<std::vector<GameReward::Reward>> alternativeReward;
    bool displayInBoard = false;

    std::string_view Key() const override { return key; }
};

}  // namespace Orvane::Features::Quests

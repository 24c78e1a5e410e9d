#pragma once

#include <memory>
#include <string>

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Stats/StatType.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Gym {

class GymAchievement;
class GymModel;

namespace Achievements {

enum class GymAchievementKind { Resource, Stat };

// A reward for the heaviest weight lifted: resources once, or a gym stat bonus for good.
struct GymBaseAchievement {
    std::string key;
    // The "maxWeight" that unlocks it.
    float weight = 0.0f;
    GymAchievementKind kind = GymAchievementKind::Resource;
    GameResources::ResourceData reward;
    // The stat bonus: a modifier of `value` on `statType`.
    Core::StatType statType = Core::StatType::Strength;
    Core::StatModType statModType = Core::StatModType::Flat;
    double value = 0.0;

    // What the achievements window shows: "+500 Money", "Strength +5".
    std::string Text() const;
    static GymBaseAchievement Read(const Engine::AssetNode& node);
};

// An achievement over its saved flags. A stat bonus is rebuilt at every load once collected; a resource
// reward is granted only at its collection.
class GymAchievementModel {
public:
    GymAchievementModel(GymAchievement& data, const GymBaseAchievement& config, GymModel& model);
    GymAchievementModel(const GymAchievementModel&) = delete;
    GymAchievementModel& operator=(const GymAchievementModel&) = delete;
    ~GymAchievementModel();

    void ApplyIfCollected(Core::GameContext& ctx);
    // Makes it available the first time `maxWeight` reaches its weight; true only then.
    bool TryUnlock(double maxWeight);
    bool CanCollect() const;
    // Grants it and marks it claimed; nothing unless it can be collected.
    void Collect(Core::GameContext& ctx);

    GymAchievement* data = nullptr;
    const GymBaseAchievement* staticData = nullptr;
    std::unique_ptr<Core::StatModifier> modifier;

private:
    void Apply(Core::GameContext& ctx, bool claimed);

    GymModel* model_ = nullptr;
};

}  // namespace Achievements

}  // namespace Orvane::Features::Gym

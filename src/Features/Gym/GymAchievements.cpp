/*
 * Reads gym achievements from an asset and carries each one from locked through available to
 * claimed. TryUnlock sets the available flag, Collect grants the reward and sets the claimed flag,
 * and ApplyIfCollected restores the bonus of one claimed earlier. Both of the latter go through
 * Apply, whose claimed argument keeps resources from being paid twice.
 */
#include "Features/Gym/GymAchievements.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gym/GymData.h"
#include "Features/Gym/GymModel.h"

namespace Orvane::Features::Gym::Achievements {

std::string GymBaseAchievement::Text() const {
    if (kind == GymAchievementKind::Resource)
        return fmt::format("+{} {}", reward.value, reward.key);
    return fmt::format("{} +{}", Core::GetName(statType), value);
}

// Only the fields of the entry's own kind are read; those of the other kind keep their defaults.
GymBaseAchievement GymBaseAchievement::Read(const Engine::AssetNode& node) {
    static constexpr Engine::EnumName<GymAchievementKind> kinds[] = {
        {"Resource", GymAchievementKind::Resource},
        {"Stat", GymAchievementKind::Stat},
    };
    GymBaseAchievement achievement;
    achievement.key = node.String("key");
    achievement.weight = node.Float("weight");
    achievement.kind = node.Enum("kind", kinds);
    if (achievement.kind == GymAchievementKind::Resource) {
        achievement.reward = GameResources::ResourceData(node.String("resource"), node.Float("amount"));
    } else {
        achievement.statType = Core::ReadStatType(node.Field("statType"));
        achievement.statModType = node.Enum("statModType", Core::StatModTypeNames);
        achievement.value = node.Float("value");
    }
    if (achievement.key.empty())
        throw Engine::AssetError("A gym achievement has no key", node.File());
    return achievement;
}

GymAchievementModel::GymAchievementModel(GymAchievement& achievementData, const GymBaseAchievement& config,
                                         GymModel& model)
    : data(&achievementData), staticData(&config), model_(&model) {}

// The stat was given a raw pointer to the modifier, so it must be removed before the unique_ptr
// frees it. This also means the gym model must still be alive here.
GymAchievementModel::~GymAchievementModel() {
    if (modifier != nullptr)
        model_->StatOf(staticData->statType).RemoveModifier(modifier.get());
}

void GymAchievementModel::ApplyIfCollected(Core::GameContext& ctx) {
    if (data->claimed->Value())
        Apply(ctx, true);
}

// With a weight of 100, a lift of 99.5 returns false, the first of 100 or more returns true, and a
// later 120 returns false because the flag is already set.
bool GymAchievementModel::TryUnlock(double maxWeight) {
    if (maxWeight < staticData->weight || data->available->Value())
        return false;
    data->available->Value(true);
    return true;
}

bool GymAchievementModel::CanCollect() const {
    return !data->claimed->Value() && data->available->Value();
}

void GymAchievementModel::Collect(Core::GameContext& ctx) {
    if (!CanCollect())
        return;
    // CanCollect has just shown the claimed flag to be false, so a resource reward is paid here.
    // The flag is set only afterwards.
    Apply(ctx, data->claimed->Value());
    data->claimed->Value(true);
}

void GymAchievementModel::Apply(Core::GameContext& ctx, bool claimed) {
    if (staticData->kind == GymAchievementKind::Resource) {
        if (!claimed)
            if (auto* resources = ctx.Find<GameResources::ResourcesRepository>())
                GameResources::Add(*resources, staticData->reward);
        return;
    }
    // An existing modifier means the bonus is already in place; a second one would double it.
    if (modifier != nullptr)
        return;
    // Copied so that the function holds the number itself; it ignores the level it is given.
    const double value = staticData->value;
    modifier = std::make_unique<Core::StatModifier>(
        staticData->key, staticData->statType, [value](int32_t) { return value; }, staticData->statModType);
    // Evaluated before it is added, so the stat receives a modifier that already has its value.
    modifier->UpdateValue(0);
    model_->StatOf(staticData->statType).AddModifier(modifier.get());
}

}  // namespace Orvane::Features::Gym::Achievements

/*
 * Builds the running gym from its save node and the tables in the context, and takes it apart
 * again. Setup must come first, because Init reads gymData; Init then publishes the model, creates
 * achievements and perks over their saved entries, and subscribes to the values behind the badge.
 * The models keep pointers to the table entries, so the GymTables must outlive them.
 */
#include "Features/Gym/GymRepository.h"

#include <stdexcept>

#include "Core/Context/GameContext.h"

namespace Orvane::Features::Gym {

void GymRepository::Setup(Core::DataModel& root) {
    root.Create(gymData, "gym_data");
}

void GymRepository::Init(Core::GameContext& ctx) {
    auto* staticData = ctx.Find<GymStaticData>();
    auto* balance = ctx.Find<GymBalance>();
    // Checked before anything is published or created, so this failure leaves nothing to undo.
    if (staticData == nullptr || balance == nullptr)
        throw std::logic_error("The gym needs its static data and balance before its repository starts");
    publications_.Slot<GymRepository>(ctx, this);
    model = std::make_unique<GymModel>();
    model->Init(gymData, staticData, balance);
    publications_.Slot<GymModel>(ctx, model.get());
    publications_.ToBin(ctx.GetBin<GymModel*>(), model.get());
    if (const auto* tables = ctx.Find<GymTables>()) {
        for (const Achievements::GymBaseAchievement& config : tables->achievements) {
            auto& achievement =
                *achievements.emplace_back(std::make_unique<Achievements::GymAchievementModel>(
                    gymData->achievements->GetOrCreate(config.key), config, *model));
            achievement.ApplyIfCollected(ctx);
        }
        // The saved entry is found by key, not position, so reordering the table keeps each perk's
        // level.
        for (const Perks::StatGymPerk& config : tables->perks) {
            auto& perk = *perks.emplace_back(
                std::make_unique<Perks::GymPerkModel>(gymData->perks->GetOrCreate(config.key), config));
            perk.WarmUp(*model);
        }
        for (const LevelUpPerks::BaseLevelUpPerk& config : tables->levelUpPerks) {
            auto& perk = *levelUpPerks.emplace_back(std::make_unique<LevelUpPerks::GymLevelUpPerkModel>(
                gymData->levelUpPerks->GetOrCreate(config.key), config));
            perk.WarmUp(*model);
        }
    }
    // Every achievement the weight reaches unlocks, not only the first; one unlocked but not collected
    // keeps the badge through later records.
    maxWeightShown_ = gymData->maxWeight->Subscribe([this](const double&, const double& weight) {
        for (const auto& achievement : achievements)
            achievement->TryUnlock(weight);
        ShowAchievements();
    });
    for (const auto& achievement : achievements)
        claimedShown_.push_back(
            achievement->data->claimed->Subscribe([this](const bool&, const bool&) { ShowAchievements(); }));
}

// Recomputed from all achievements on each change, as collecting one may leave another waiting.
void GymRepository::ShowAchievements() {
    bool waiting = false;
    for (const auto& achievement : achievements)
        waiting = waiting || achievement->CanCollect();
    model->showAchievement.Value(waiting);
}

// Returns the first match, or null for an unknown key. The repository keeps ownership, and Dispose
// invalidates the pointer.
Perks::GymPerkModel* GymRepository::Perk(std::string_view key) const {
    for (const auto& perk : perks)
        if (perk->staticData->key == key)
            return perk.get();
    return nullptr;
}

LevelUpPerks::GymLevelUpPerkModel* GymRepository::LevelUpPerk(std::string_view key) const {
    for (const auto& perk : levelUpPerks)
        if (perk->staticData->key == key)
            return perk.get();
    return nullptr;
}

void GymRepository::Dispose(Core::GameContext&) {
    publications_.Withdraw();
    // The callbacks use the achievements and the model, so they are dropped before either is
    // destroyed.
    maxWeightShown_.Dispose();
    for (const auto& subscription : claimedShown_)
        subscription.Dispose();
    claimedShown_.clear();
    achievements.clear();
    // The perks take their modifiers off the model's stats first.
    perks.clear();
    levelUpPerks.clear();
    model.reset();
}

}  // namespace Orvane::Features::Gym

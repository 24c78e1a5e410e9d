#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatModifier.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymModel.h"
#include "Features/Gym/GymPerks.h"
#include "Features/Gym/GymRepository.h"
#include "Support/MainSaveTree.h"

namespace Orvane::Tests {

// The dormant gym made live for a test: its repository registered in a save tree of its own, its static
// data and balance in a context, and gym stats given flat values as upgrades and perks would give them.
class GymHarness {
public:
    // With `withPerks` the shipped perk tables too (their level-0 values then feed the stats), and with
    // `achievements` those in place of the shipped ones (which are none).
    explicit GymHarness(const std::vector<uint8_t>& saved = {}, bool withPerks = false,
                        std::vector<Features::Gym::Achievements::GymBaseAchievement> achievements = {}) {
        Engine::AssetDatabase::InitShipped();
        staticData = Features::Gym::GymStaticData::Shipped();
        if (withPerks)
            tables = Features::Gym::GymTables::Shipped();
        if (!achievements.empty())
            tables.achievements = std::move(achievements);
        if (withPerks || !tables.achievements.empty())
            ctx.Set<Features::Gym::GymTables>(&tables);
        ctx.Set<Features::Gym::GymStaticData>(&staticData);
        ctx.Set<Features::Gym::GymBalance>(&balance);
        tree.Build(repository, saved);
        repository.Init(ctx);
    }
    ~GymHarness() {
        for (auto& [type, modifier] : modifiers)
            model().StatOf(type).RemoveModifier(modifier.get());
        repository.Dispose(ctx);
    }
    GymHarness(const GymHarness&) = delete;
    GymHarness& operator=(const GymHarness&) = delete;

    Features::Gym::GymModel& model() { return *repository.model; }

    // Two records: 500 Money for 40 kg, and 5 Strength for good for 60 kg.
    static std::vector<Features::Gym::Achievements::GymBaseAchievement> Records() {
        using Features::Gym::Achievements::GymAchievementKind;
        Features::Gym::Achievements::GymBaseAchievement money;
        money.key = "bench_40";
        money.weight = 40.0f;
        money.reward = Features::GameResources::ResourceData("Money", 500.0);
        Features::Gym::Achievements::GymBaseAchievement strength;
        strength.key = "bench_60";
        strength.weight = 60.0f;
        strength.kind = GymAchievementKind::Stat;
        strength.statType = Core::StatType::Strength;
        strength.value = 5.0;
        return {money, strength};
    }

    // The corporate upgrades at `level` and unit pointer factors, as a gym with its upgrades bought.
    void Upgrades(int32_t level) {
        using Core::StatType;
        const Features::Gym::GymCorporateUpgradeBalance upgrades;
        for (StatType type : {StatType::Energy, StatType::Stamina, StatType::EnergyRegen,
                              StatType::StaminaRegen, StatType::PointsMultiplier, StatType::SafetyRange,
                              StatType::SafetyQuality, StatType::SuperSuccessEnergyConsumption,
                              StatType::SuperSuccessRange, StatType::StaminaPotionCapacity})
            Set(type, upgrades.GetValue(level, type));
        Set(StatType::PointerSpeed, 1.0);
        Set(StatType::Concentration, 1.0);
    }

    // The stat's flat modifier from now on.
    void Set(Core::StatType type, double value) {
        auto& modifier = modifiers[type];
        if (modifier == nullptr) {
            modifier = std::make_unique<Core::StatModifier>(
                "test", type, [](int32_t) { return 0.0; }, Core::StatModType::Flat);
            model().StatOf(type).AddModifier(modifier.get());
        }
        modifier->SetValue(value);
        model().Value(type);
    }

    Core::GameContext ctx;
    Features::Gym::GymStaticData staticData;
    Features::Gym::GymTables tables;
    Features::Gym::GymNormalBalance balance;
    MainSaveTree tree;
    Features::Gym::GymRepository repository;
    std::map<Core::StatType, std::unique_ptr<Core::StatModifier>> modifiers;
};

}  // namespace Orvane::Tests

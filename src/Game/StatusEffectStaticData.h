#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/StaticData.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Game {

enum class StatusEffectType : int32_t { None = 0, Stun = 1, DamageImmunity = 2 };
inline constexpr int32_t StatusEffectTypeCount = 3;

// The keys the game code names.
struct StatusEffectKeys {
    static constexpr std::string_view STUN = "stun";
    static constexpr std::string_view DAMAGE_IMMUNITY = "damage_immunity";
    static constexpr std::string_view SuperSniperKill = "super_sniper_kill";
};

// A stat modifier an effect adds while it lasts; the same value at every level.
struct StatusModifierData {
    Core::StatType statType = Core::StatType::Damage;
    Core::StatModType statModType = Core::StatModType::Flat;
    double value = 0.0;

    double GetValue(int32_t) const { return value; }
};

// Designer data of one status effect.
class StatusEffectStaticData final : public Core::StaticData<> {
public:
    std::string key;
    StatusEffectType effect = StatusEffectType::None;
    bool ignorePlayer = false;
    bool ignoreBosses = false;
    // Carried for the designers; nothing reads it.
    bool ignoreEnemies = false;
    bool isInfinite = false;
    bool isStackable = false;
    std::vector<StatusModifierData> modifiers;

    std::string_view Key() const override { return key; }

    // {"key", "effect"?: "None" | "Stun" | "DamageImmunity", the flags?, "modifiers"?: [{"statType": a
    // stat's name, "statModType"?: "Base" | "Flat" | "PercentAdd" | "PercentMult", "value"}]}.
    static StatusEffectStaticData Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Game

// Named as StatusEffects::... by the effects feature and the units that hold effects.
namespace Orvane::Features::StatusEffects {
using Game::StatusEffectKeys;
using Game::StatusEffectStaticData;
using Game::StatusEffectType;
using Game::StatusEffectTypeCount;
using Game::StatusModifierData;
}  // namespace Orvane::Features::StatusEffects

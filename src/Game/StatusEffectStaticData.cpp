/*
 * Turns one designer-data node into a StatusEffectStaticData: the key has to be non-empty, while
 * the kind, the flags and the modifier list may be left out and then fall back to defaults, and
 * each listed modifier goes through ReadModifier.
 */
#include "Game/StatusEffectStaticData.h"

#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game {

namespace {

constexpr Engine::EnumName<StatusEffectType> EffectNames[] = {
    {"None", StatusEffectType::None},
    {"Stun", StatusEffectType::Stun},
    {"DamageImmunity", StatusEffectType::DamageImmunity},
};

StatusModifierData ReadModifier(const Engine::AssetNode& node) {
    StatusModifierData data;
    data.statType = Core::ReadStatType(node.Field("statType"));
    data.statModType =
        node.OptionalEnum("statModType", Core::StatModTypeNames).value_or(Core::StatModType::Flat);
    data.value = node.Double("value");
    return data;
}

}  // namespace

StatusEffectStaticData StatusEffectStaticData::Read(const Engine::AssetNode& node) {
    StatusEffectStaticData data;
    data.key = node.String("key");
    // Containers find effects by this key, so an empty one is reported at its own field.
    if (data.key.empty())
        node.Field("key").Fail("is empty");
    // None is a usable kind: such an effect acts through its modifiers and is not listed by kind
    // in a container.
    data.effect = node.OptionalEnum("effect", EffectNames).value_or(StatusEffectType::None);
    data.ignorePlayer = node.OptionalBool("ignorePlayer").value_or(false);
    data.ignoreBosses = node.OptionalBool("ignoreBosses").value_or(false);
    data.ignoreEnemies = node.OptionalBool("ignoreEnemies").value_or(false);
    data.isInfinite = node.OptionalBool("isInfinite").value_or(false);
    data.isStackable = node.OptionalBool("isStackable").value_or(false);
    data.modifiers = node.OptionalList("modifiers", &ReadModifier);
    return data;
}

}  // namespace Orvane::Game

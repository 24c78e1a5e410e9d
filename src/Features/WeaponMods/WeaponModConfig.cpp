/*
 * Holds the fixed tables of modification kinds and slots and answers lookups over them. The
 * configs are copied out of the kind table on first use, because they own their strings, while the
 * stat a kind multiplies stays in the table and is found by key. The provider copies both config
 * lists and publishes its copies; the model asks for the stat and its sign when it builds its
 * modifiers.
 */
#include "Features/WeaponMods/WeaponModConfig.h"

namespace Orvane::Features::WeaponMods {

namespace {

using Core::StatType;

// One row holds all that sets a kind apart; `multiplied` is not part of the published config and
// is reached through MultipliedStat.
struct Kind {
    std::string_view key;
    WeaponModType type;
    std::string_view iconKey;
    std::string_view name;
    StatType multiplied;
};

// The icon key is separate from the key and often differs from it: MAGAZINE_1 shows "Clip_1" and
// SILENCER_2 shows "Barrel_2". The row order is the order of WeaponModConfigs.
constexpr Kind Kinds[] = {
    {WeaponModKeys::SILENCER_1, WeaponModType::Barrel, "Silencer_1", "Silencer", StatType::Damage},
    {WeaponModKeys::SCOPE_1, WeaponModType::Scope, "Scope_1", "Holo Sight", StatType::Damage},
    {WeaponModKeys::MAGAZINE_1, WeaponModType::Magazine, "Clip_1", "Banana Mag", StatType::CritChance},
    {WeaponModKeys::HANDLE_1, WeaponModType::Handle, "Handle_1", "Tactical Grip", StatType::Damage},
    {WeaponModKeys::SILENCER_2, WeaponModType::Barrel, "Barrel_2", "Suppressor", StatType::CritMult},
    {WeaponModKeys::SCOPE_2, WeaponModType::Scope, "Scope_2", "Collimator", StatType::AttackRange},
    {WeaponModKeys::MAGAZINE_2, WeaponModType::Magazine, "Clip_2", "Short Mag", StatType::AttackRate},
    {WeaponModKeys::HANDLE_2, WeaponModType::Handle, "Handle_2", "Vertical Grip", StatType::Speed},
    {WeaponModKeys::SILENCER_3, WeaponModType::Barrel, "Barrel_3", "Muzzle Brake", StatType::CritChance},
    {WeaponModKeys::SCOPE_3, WeaponModType::Scope, "Scope_3", "Laser Sight", StatType::CritMult},
    {WeaponModKeys::MAGAZINE_3, WeaponModType::Magazine, "Clip_3", "Drum Mag", StatType::Damage},
    {WeaponModKeys::HANDLE_3, WeaponModType::Handle, "Handle_3", "Short Grip", StatType::CritChance},
};

// Grouped by slot, unlike Kinds, so an index into one list does not fit the other. A new kind
// needs an entry in both.
constexpr std::string_view Names[] = {
    WeaponModKeys::SILENCER_1, WeaponModKeys::SILENCER_2, WeaponModKeys::SILENCER_3,
    WeaponModKeys::SCOPE_1,    WeaponModKeys::SCOPE_2,    WeaponModKeys::SCOPE_3,
    WeaponModKeys::HANDLE_1,   WeaponModKeys::HANDLE_2,   WeaponModKeys::HANDLE_3,
    WeaponModKeys::MAGAZINE_1, WeaponModKeys::MAGAZINE_2, WeaponModKeys::MAGAZINE_3,
};

const std::array<WeaponModConfig, std::size(Kinds)>& Configs() {
    static const std::array<WeaponModConfig, std::size(Kinds)> configs = [] {
        std::array<WeaponModConfig, std::size(Kinds)> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = {std::string(Kinds[i].key), Kinds[i].type, std::string(Kinds[i].iconKey),
                       std::string(Kinds[i].name)};
        return made;
    }();
    return configs;
}

}  // namespace

std::span<const std::string_view> WeaponModKeys::GetNames() {
    return Names;
}

std::span<const WeaponModConfig> WeaponModConfigs() {
    return Configs();
}

std::span<const WeaponModSlotConfig> WeaponModSlotConfigs() {
    // The order differs from the enum's, where Scope comes before Magazine, so a slot is matched
    // by its `type` and not by its position.
    static const WeaponModSlotConfig slots[] = {
        {"Attachment1", WeaponModType::Barrel, "Silencer"},
        {"Attachment2", WeaponModType::Magazine, "Clip"},
        {"Attachment3", WeaponModType::Scope, "Scope"},
        {"Attachment4", WeaponModType::Handle, "Handle"},
    };
    return slots;
}

Core::StatType MultipliedStat(std::string_view key) {
    for (const Kind& kind : Kinds)
        if (kind.key == key)
            return kind.multiplied;
    return StatType::Damage;
}

bool MultiplierIsNegative(std::string_view key) {
    // This kind multiplies AttackRate, which the weapon code treats as the wait between attacks,
    // so lowering it means faster fire.
    return key == WeaponModKeys::MAGAZINE_2;
}

}  // namespace Orvane::Features::WeaponMods

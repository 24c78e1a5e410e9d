#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Core/Stats/StatType.h"
#include "Game/Rarity.h"

namespace Orvane::Features::WeaponMods {

// The slot a modification fits; one slot per type.
enum class WeaponModType : int32_t {
    Barrel = 0,
    Scope = 1,
    Magazine = 2,
    Handle = 3,
};

namespace WeaponModKeys {
inline constexpr std::string_view SILENCER_1 = "Silencer_1";
inline constexpr std::string_view SILENCER_2 = "Silencer_2";
inline constexpr std::string_view SILENCER_3 = "Silencer_3";
inline constexpr std::string_view SCOPE_1 = "Scope_1";
inline constexpr std::string_view SCOPE_2 = "Scope_2";
inline constexpr std::string_view SCOPE_3 = "Scope_3";
inline constexpr std::string_view HANDLE_1 = "Handle_1";
inline constexpr std::string_view HANDLE_2 = "Handle_2";
inline constexpr std::string_view HANDLE_3 = "Handle_3";
inline constexpr std::string_view MAGAZINE_1 = "Magazine_1";
inline constexpr std::string_view MAGAZINE_2 = "Magazine_2";
inline constexpr std::string_view MAGAZINE_3 = "Magazine_3";

// Every key, in declaration order.
std::span<const std::string_view> GetNames();
}  // namespace WeaponModKeys

// The designer data of one kind of modification.
struct WeaponModConfig {
    std::string key;
    WeaponModType type = WeaponModType::Barrel;
    std::string iconKey;
    // The display name.
    std::string name;

    // One icon serves every rarity.
    const std::string& GetIconKey(Inventory::Rarity) const { return iconKey; }
};

// One of the four slots.
struct WeaponModSlotConfig {
    std::string key;
    WeaponModType type = WeaponModType::Barrel;
    std::string iconKey;
};

// The twelve kinds and the four slots, in the order the provider adds them.
std::span<const WeaponModConfig> WeaponModConfigs();
std::span<const WeaponModSlotConfig> WeaponModSlotConfigs();

// The stat a kind multiplies by its rarity; Damage for a key not listed.
Core::StatType MultipliedStat(std::string_view key);
// Whether that multiplier lowers the stat instead.
bool MultiplierIsNegative(std::string_view key);

}  // namespace Orvane::Features::WeaponMods

#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Game {

enum class DamageType : int32_t { Range = 0, Melee = 1 };

// A status effect a unit's attack may put on its victim: with `chance` (0..1), for `duration` seconds;
// a positive `shotsLimit` makes it land only once that many shots were fired.
struct StatusEffectApplyData {
    std::string key;
    float chance = 0.0f;
    float duration = 0.0f;
    int32_t shotsLimit = 0;
};

}  // namespace Orvane::Game

// Named as Character::... by the units and by the rules that hit them and put effects on them.
namespace Orvane::Features::Character {
using Game::DamageType;
using Game::StatusEffectApplyData;
}  // namespace Orvane::Features::Character

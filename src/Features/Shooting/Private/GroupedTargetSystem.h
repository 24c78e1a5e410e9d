#pragma once

#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"

namespace Orvane::Features::Character {
class CharacterCore;
}
namespace Orvane::Features::Enemies {
class EnemyCore;
}

namespace Orvane::Features::Shooting {

// Every frame, one aim point in the middle of the live enemies around each player character, for the
// weapons that aim at groups: kept only when some enemy of the group lies within the weapon's cone (or,
// for a missile, within its blast radius of the middle).
class GroupedTargetSystem final : public Core::Subsystem<>, public Core::IStart, public Core::IUpdate {
public:
    Core::Bin<Character::CharacterCore*>* playerBin = nullptr;
    Core::Bin<Enemies::EnemyCore*>* enemies = nullptr;

    void OnStart(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // Recomputes the character's groupedTarget from the enemies.
    void Update(Character::CharacterCore& character);

    // The half angle, in degrees, within which a group counts for a weapon of that spread.
    static float HalfConeAngle(double spread);

private:
    std::vector<Enemies::EnemyCore*> neighbours_;
};

}  // namespace Orvane::Features::Shooting

/*
 * Drives the animator's stance parameters from the time since a unit's last shot. OnUpdate reads
 * the clock once and passes that time to Apply for enemies and characters alike, so both groups
 * are judged by the same moment. The bool switches at once for both; the float is eased for
 * characters and set directly for enemies.
 */
#include "Features/AiBehaviour/UnitViewBattleState.h"

#include <algorithm>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::AiBehaviour {

namespace {
const int32_t InBattle = Engine::Animator::StringToId("inBattle");
const int32_t InBattleFloat = Engine::Animator::StringToId("inBattleFloat");
}  // namespace

void UnitViewBattleStateAnimationSystem::Apply(Character::UnitCore& unit, double now, bool blend, float dt) {
    Engine::Animator* animator = unit.animator.Get();
    // Bodies without a stance (a training dummy's straw figure) have nothing to blend.
    if (!unit.hasView || animator == nullptr || !animator->HasParameter(InBattle))
        return;
    // A shot at 10.0 keeps the stance until just before 12.0; at exactly 12.0 it ends.
    const bool inBattle = now - unit.lastShot < BattleSeconds;
    animator->SetBool(InBattle, inBattle);
    const float target = inBattle ? 1.0f : 0.0f;
    if (!blend) {
        animator->SetFloat(InBattleFloat, target);
        return;
    }
    const float value = animator->GetFloat(InBattleFloat);
    // At dt 0.02 the factor is 0.1, so 0 goes to 0.1, then 0.19. From dt 0.2 on it is capped at 1
    // and lands on the target without overshooting.
    animator->SetFloat(InBattleFloat, value + (target - value) * std::clamp(BlendRate * dt, 0.0f, 1.0f));
}

void UnitViewBattleStateAnimationSystem::OnUpdate(const Core::UpdateVars& vars) {
    const double now = Engine::Time::time();
    const Core::Bin<Enemies::EnemyCore*>& enemies = gameContext->GetBin<Enemies::EnemyCore*>();
    for (int32_t i = 0; i < enemies.elems.length; ++i)
        Apply(*enemies.elems.data[i], now, false, vars.dt);
    const Core::Bin<Character::CharacterCore*>& characters = gameContext->GetBin<Character::CharacterCore*>();
    for (int32_t i = 0; i < characters.elems.length; ++i)
        Apply(*characters.elems.data[i], now, true, vars.dt);
}

}  // namespace Orvane::Features::AiBehaviour

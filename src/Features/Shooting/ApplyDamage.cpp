/*
 * Works out what damage does to a unit, along two paths. Resolve handles a single hit: critical
 * roll, evasion, headshot, multipliers and blocking, then health loss, life steal, the on-kill
 * effect and the damage number, with the outcome gathered in a ResolvedHit. ApplyFastDamage
 * handles continuous damage scaled by frame time, without rolls; damage zones reach it through
 * ApplyHit, which adds the number. On both paths the target takes the amount first and gets the
 * ApplyDamage call with the context afterwards.
 */
#include "Features/Shooting/ApplyDamage.h"

#include <algorithm>
#include <span>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/FloatingText/FloatingTextSubsystems.h"
#include "Features/Input/InputData.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Features/User/UserRepository.h"
#include "Game/CheatVariables.h"
#include "Game/StatusEffectsContainer.h"

namespace Orvane::Features::Shooting {

namespace {

using Character::UnitCore;
using Core::StatType;

// The 0.01 of the critical roll is a single-precision constant, as in the game's balance.
constexpr double PercentOfChance = static_cast<double>(0.01f);
constexpr float MissOffset = 40.0f;
constexpr float LifeStealOffset = 50.0f;
const Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};

// Ids are handled as unsigned so that negative ones, and products too large for 32 bits, wrap
// around instead of overflowing a signed integer.
uint32_t Wrap(int32_t id) {
    return static_cast<uint32_t>(id);
}
// Mixes two ids into one text key; the factor and the order of the ids set the kinds of text
// apart. For source 1 and target 2, Damage gives -4 ^ -2 = 2, Miss gives -8 ^ -1 = 7 and Headshot
// gives -16 ^ -2 = 14.
int32_t Key(uint32_t factor, int32_t first, int32_t second) {
    return static_cast<int32_t>((0u - factor * Wrap(first)) ^ (0u - Wrap(second)));
}

int32_t IdOf(const UnitCore& unit) {
    return unit.GetInstanceID();
}

// Text hangs on the unit's root when it has one, otherwise on the unit's own transform.
Engine::Transform& Anchor(UnitCore& unit) {
    return unit.root != nullptr ? *unit.root : unit.transform();
}

// A null `text` leaves the command's text unset, as for plain numbers, where `value` is what
// counts.
void ShowText(Core::GameContext& ctx, UnitCore& anchor, double value, const char* text, int32_t key,
              bool spawnNew, bool textOnly, bool withAnimation, const Engine::Color& color,
              std::optional<Engine::Vector3> offset) {
    FloatingText::SpawnFloatingTextCommand command;
    command.transform = &Anchor(anchor);
    command.value = value;
    if (text != nullptr)
        command.text = std::string(text);
    command.key = key;
    command.spawnNew = spawnNew;
    command.textOnly = textOnly;
    command.withAnimation = withAnimation;
    command.color = color;
    command.additionalOffset = offset;
    Core::Execute(ctx, command);
}

// With no input data in the bin the answer is false, the same as when moving.
bool StandingStill(Core::GameContext& ctx) {
    const Core::Bin<Input::InputData>& inputs = ctx.GetBin<Input::InputData>();
    return inputs.elems.length > 0 && !inputs.elems.data[0].isMoving;
}

void CountPlayerHealthSpent(Core::GameContext& ctx, double damage) {
    if (User::UserRepository* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model)
        users->model->healthSpentLastMinute += damage;
}

// The percentage is used as a fraction: 200 damage at 0.05 with 3 flat gives 13.
double LifeStealOf(const UnitCore& source, double damage) {
    return damage * source.LifeStealPercent() + source.LifeStealFlat();
}

}  // namespace

int32_t FloatingTextKeys::Miss(int32_t sourceId, int32_t targetId) {
    return Key(4u, targetId, sourceId);
}
int32_t FloatingTextKeys::Headshot(int32_t sourceId, int32_t targetId) {
    return Key(16u, sourceId, targetId);
}
int32_t FloatingTextKeys::LifeSteal(int32_t sourceId, int32_t targetId) {
    return Key(256u, targetId, sourceId);
}
int32_t FloatingTextKeys::Damage(int32_t sourceId, int32_t targetId) {
    return Key(4u, sourceId, targetId);
}

// The order of the steps matters, since each works on the damage left by the one before. A hit
// whose source or target is gone comes back with `resolved` false and changes nothing.
ResolvedHit ApplyDamageSubsystem::Resolve(const ApplyDamageCommand& command, Core::GameContext& ctx) {
    ResolvedHit hit;
    UnitCore* source = command.source.Get();
    UnitCore* target = command.target.Get();
    if (source == nullptr || target == nullptr)
        return hit;
    hit.resolved = true;
    Engine::Random& random = Engine::Random::Global();
    const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();

    double damage = source->GetStatValueSafe(StatType::Damage);
    const double critMult = source->GetStatValueSafe(StatType::CritMult);
    // Drawn for every hit, whatever the chance, while the evasion draw below is made only when the
    // target is a player.
    const double critDraw = random.value();
    if (Fires(source->GetStatValueSafe(StatType::CritChance) * PercentOfChance, critDraw)) {
        hit.critical = true;
        // The multiplier is in percent: 100 damage at 150 becomes 150, then varies by up to 2
        // percent, so 147 to 153.
        damage = damage * (critMult * 0.01) * random.Range(0.98f, 1.02f);
    }
    const bool targetIsPlayer = target->IsPlayer();
    const bool sourceIsPlayer = source->IsPlayer();
    const int32_t sourceId = IdOf(*source);
    const int32_t targetId = IdOf(*target);

    // An evaded hit ends here, before the damage time is stamped or any health is touched;
    // hit.critical may already be set.
    if (targetIsPlayer && Fires(target->EvasionChance(), random.value())) {
        hit.evaded = true;
        ShowText(ctx, *target, 0.0, "Miss!", FloatingTextKeys::Miss(sourceId, targetId), false, true, false,
                 White, Engine::Vector3{0.0f, MissOffset, 0.0f});
        return hit;
    }
    if (command.isHeadshot) {
        ShowText(ctx, *target, 0.0, "HEADSHOT", FloatingTextKeys::Headshot(sourceId, targetId), true, true,
                 true, Red, Engine::Vector3{0.0f, MissOffset, 0.0f});
        damage *= source->HeadshotMultiplier();
    }
    // Stamped for every hit that was not evaded, even one that is blocked further down.
    target->lastReceivedDamageTime = static_cast<float>(Engine::Time::time());
    // Replaces the rolled damage, critical and headshot bonuses included; the multipliers below
    // still apply to it. Zero or less means no override.
    if (command.overrideDamage > 0.0)
        damage = command.overrideDamage;

    bool immune = targetIsPlayer && cheats.playerInvul;
    // Spin adds to a base of 1: a percent of 0.5 at spin 1 gives 1.5 times the damage, and no spin
    // leaves it as it was.
    if (sourceIsPlayer)
        damage *= cheats.playerDamageMultiplier * (source->SpinDamagePercent() * source->spin + 1.0);
    if (command.isSecondarySource)
        damage *= command.shardsDamageMultiplier;
    // The attacker is remembered only when the target is a CharacterCore and the input says it is
    // standing still.
    if (auto* character = dynamic_cast<Character::CharacterCore*>(target);
        character != nullptr && StandingStill(ctx))
        character->lastDamageSourceEnemy = source;
    // Resistance is a fraction: 0.25 turns 100 damage into 75. Guards are looked at only for
    // targets that are not players.
    if (targetIsPlayer) {
        const double resistance = target->ResistancePercent();
        if (resistance > 0.0)
            damage *= 1.0 - resistance;
    } else if (target->HasGuards()) {
        // A guarded enemy takes nothing until its guards are down.
        immune = immune || !target->GuardsDefeated();
    }
    const StatusEffects::StatusEffectsContainer* statuses = target->Statuses();
    const bool absorbed =
        statuses != nullptr && statuses->HasStatus(StatusEffects::StatusEffectKeys::DAMAGE_IMMUNITY);
    // A blocked hit takes no health, gives no life steal and shows no number, yet the steps below
    // still run, so it resets the kill run.
    hit.blocked = immune || absorbed;

    double final = damage * command.damageMultiplier;
    if (targetIsPlayer)
        final = target->ClampDamageByDefense(final);
    bool killed = false;
    if (!hit.blocked) {
        // A multiplier below 0 makes no hit that heals.
        final = std::max(0.0, final * source->Weapon.finalDamageMult);
        // Health is read right after the amount is taken, so `killed` reflects this hit before
        // life steal or any effect has run.
        target->ApplyDamage(final);
        killed = target->Health() <= 0.0;
        if (final > 0.0 && targetIsPlayer)
            CountPlayerHealthSpent(ctx, final);
        hit.damage = final;
    }
    hit.killed = killed;

    if (sourceIsPlayer) {
        // Based on `damage`, so command.damageMultiplier, the defence clamp and the weapon's final
        // multiplier do not change the heal.
        const double lifeSteal = LifeStealOf(*source, damage);
        if (lifeSteal > 0.0 && !hit.blocked) {
            source->ApplyHeal(lifeSteal);
            hit.lifeSteal = lifeSteal;
            ShowText(ctx, *source, lifeSteal, nullptr, FloatingTextKeys::LifeSteal(sourceId, targetId), false,
                     false, false, Green, Engine::Vector3{0.0f, LifeStealOffset, 0.0f});
        }
        const Character::StatusEffectApplyData onKill = source->OnKill();
        if (killed && onKill.chance > 0.0f) {
            // Every other kill of a run: the first, third, fifth ...
            if (++source->killByDoubleShotSequence >= 2) {
                // Kill 1 raises the count to 1 and triggers; kill 2 reaches 2, triggers nothing
                // and resets it to 0, so kill 3 triggers again.
                source->killByDoubleShotSequence = 0;
            } else {
                // Sets the last shot so that lastShot plus AttackRate falls exactly
                // OnKillAttackDelay after now, whatever the unit's attack rate is.
                source->lastShot = Engine::Time::time() + OnKillAttackDelay - source->AttackRate();
                StatusEffects::ApplyStatusEffectCommand effect;
                effect.applyData = onKill;
                effect.target = source;
                effect.source = source;
                Core::Execute(ctx, effect);
            }
        } else {
            // A hit that does not kill, or a source without an on-kill chance, ends the run, and
            // the next kill counts as the first.
            source->killByDoubleShotSequence = 0;
        }
    }
    if (!hit.blocked) {
        target->ApplyDamage(ctx);
        ShowText(ctx, *target, final, nullptr, FloatingTextKeys::Damage(sourceId, targetId), false, false,
                 false, hit.critical ? Red : White, std::nullopt);
    }
    // Health is read again rather than using `killed`, so this also covers a target that was
    // already at zero.
    if (target->Health() <= 0.0)
        target->AllowKnockOut = command.allowKnockout;
    return hit;
}

// `damage` is a rate per second: 30 at a frame time of 0.02 takes 0.6. The source may be null; the
// player's multiplier, the weapon's multiplier and life steal then drop out.
double ApplyDamageSubsystem::ApplyFastDamage(float deltaTime, Core::GameContext& ctx, UnitCore* source,
                                             UnitCore& damagable, double damage, bool isCollateral,
                                             bool disableFinalMult) {
    const bool sourceIsPlayer = source != nullptr && source->IsPlayer();
    const bool targetIsPlayer = damagable.IsPlayer();
    const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
    const double finalMult = source != nullptr && !disableFinalMult ? source->Weapon.finalDamageMult : 1.0;
    if (sourceIsPlayer)
        damage *= cheats.playerDamageMultiplier;
    const bool immune = targetIsPlayer && cheats.playerInvul;
    if (targetIsPlayer) {
        const double resistance = damagable.ResistancePercent();
        if (resistance > 0.0)
            damage *= 1.0 - resistance;
    }
    double applied = damage * deltaTime * (isCollateral ? COLLATERAL_DAMAGE_MULTIPLIER : 1.0f);
    if (!immune) {
        // Like the single hit, a negative multiplier is cut to 0 rather than healing the target.
        applied = std::max(0.0, applied * finalMult);
        damagable.ApplyDamage(applied);
        damagable.ApplyDamage(ctx);
    }
    if (sourceIsPlayer) {
        const double lifeSteal = LifeStealOf(*source, applied);
        if (lifeSteal > 0.0)
            source->ApplyHeal(lifeSteal);
    }
    return applied;
}

// The map from colliders to units is looked up once here, so OnAwake has to run before the first
// OnUpdate.
void DamageZoneSystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<DamageZoneData>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
}

void DamageZoneSystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<DamageZoneData>& zones = bin->elems;
    // Runs backwards so that removing a zone never makes the loop skip one it has yet to tick.
    for (int32_t i = zones.length - 1; i >= 0; --i) {
        DamageZoneData& zone = zones.data[i];
        UnitCore* source = zone.source.Get();
        // A zone ends with its source, whatever lifetime it has left.
        if (source == nullptr) {
            Core::RemoveAt(*bin, i);
            continue;
        }
        // Lifetime drops before the hits but is tested after them, so a zone still hits in the
        // frame it runs out: 0.05 s at 0.02 s a frame gives three ticks.
        zone.lifetime -= vars.dt;
        const int32_t found =
            Engine::Physics::OverlapSphere(zone.center, zone.radius, zone.hitMask, std::span(colliders_));
        for (int32_t c = 0; c < found; ++c)
            if (UnitCore* unit = FindUnit(*collisionMap_, colliders_[static_cast<size_t>(c)]))
                ApplyHit(vars.dt, *gameContext, source, *unit, zone.baseDamage, false);
        // The bin may have been changed by what the ticks set off; find the zone by position again.
        if (i < zones.length && zones.data[i].lifetime <= 0.0f)
            Core::RemoveAt(*bin, i);
    }
}

// Passes true for disableFinalMult, so the weapon's final multiplier leaves zone damage alone. The
// number shown is this frame's share, under the same key as other damage between the two units,
// with 0 standing in for a null source.
void DamageZoneSystem::ApplyHit(float deltaTime, Core::GameContext& ctx, UnitCore* source,
                                UnitCore& damagable, double damage, bool isCollateral) {
    const double applied =
        ApplyDamageSubsystem::ApplyFastDamage(deltaTime, ctx, source, damagable, damage, isCollateral, true);
    ShowText(ctx, damagable, applied, nullptr,
             FloatingTextKeys::Damage(source != nullptr ? IdOf(*source) : 0, IdOf(damagable)), false, false,
             false, White, std::nullopt);
}

}  // namespace Orvane::Features::Shooting

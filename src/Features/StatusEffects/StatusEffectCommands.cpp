/*
 * Applies status effects to units, counts their time down and takes them off again. A model moves
 * from the pool into the target's container when an effect lands, and back when it is dispelled or
 * refused. The duration subsystem links the two commands: it lowers the time left each update and
 * issues a dispel for what ran out.
 */
#include "Features/StatusEffects/StatusEffectCommands.h"

#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Runtime/Runtime.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::StatusEffects {

// Hands out the model reclaimed last, and makes a new one only when none is waiting.
std::unique_ptr<StatusEffectModel> StatusEffectModelPool::Get() {
    if (free.empty())
        return std::make_unique<StatusEffectModel>();
    std::unique_ptr<StatusEffectModel> model = std::move(free.back());
    free.pop_back();
    return model;
}

// Null is accepted, so the result of Dispel can be passed on unchecked. Modifiers and static data
// are cleared so that the next effect does not start with them.
void StatusEffectModelPool::Reclaim(std::unique_ptr<StatusEffectModel> model) {
    if (model == nullptr)
        return;
    model->statModifiers.clear();
    model->staticData = nullptr;
    free.push_back(std::move(model));
}

StatusEffectModelPool& StatusEffectModelPool::Current() {
    return Engine::Runtime::Slot<StatusEffectModelPool>();
}

void ApplyStatusEffectSubsystem::Run(ApplyStatusEffectCommand command, Core::GameContext& ctx) {
    Character::UnitCore* target = command.target.Get();
    if (target == nullptr)
        return;
    StatusEffectsContainer* statuses = target->Statuses();
    const Character::StatusEffectApplyData& apply = command.applyData;
    // An effect the unit already has is neither stacked nor renewed. A chance of zero is turned
    // away here because a draw of exactly 0 would pass the test below.
    if (statuses == nullptr || statuses->HasStatus(apply.key) || apply.chance <= 0.0f)
        return;
    // With a chance of 0.25, a draw of 0.2 goes on and 0.3 stops. The draw precedes the lookup, so
    // an unknown key is logged only when the draw succeeds.
    if (Engine::Random::Global().value() > apply.chance)
        return;
    StatusEffectStaticData* data = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<StatusEffectStaticData*>(), Core::StringHash(apply.key), data) ||
        data == nullptr) {
        Engine::Log::Error("cant find " + apply.key);
        return;
    }
    const bool stun = data->effect == StatusEffectType::Stun;
    if (stun && target->ignoreStunDuration > 0.0f)
        return;
    if ((data->ignoreBosses && target->IsBoss()) || (data->ignorePlayer && target->IsPlayer()))
        return;

    StatusEffectModelPool& pool = StatusEffectModelPool::Current();
    std::unique_ptr<StatusEffectModel> model = pool.Get();
    // A reused model still holds its former times and direction, so they are set anew for each
    // effect.
    model->duration = model->maxDuration = apply.duration;
    // An additional force of 0 leaves the direction as it is; 0.5 makes it 1.5 times as long.
    model->applyDirection = command.applyDirection * (command.additionalPushForce + 1.0f);
    model->Init(*data);
    // A refused model comes back and returns to the pool, and the stun timers below stay
    // untouched.
    if (std::unique_ptr<StatusEffectModel> refused = statuses->Apply(std::move(model))) {
        pool.Reclaim(std::move(refused));
        return;
    }
    if (stun) {
        target->stunRecoverDuration = StunRecoverDuration;
        target->ignoreStunDuration = IgnoreStunDuration;
    }
}

void DispelStatusEffectSystem::Run(DispelStatusEffectCommand command, Core::GameContext&) {
    Character::UnitCore* target = command.target.Get();
    if (target == nullptr)
        return;
    if (StatusEffectsContainer* statuses = target->Statuses())
        StatusEffectModelPool::Current().Reclaim(statuses->Dispel(command.statusEffectKey));
}

// Keeps pointers to both bins for OnUpdate, which uses them without a check, so this must run
// first.
void StatusEffectDurationSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    enemies = &ctx.GetBin<Enemies::EnemyCore*>();
    characters = &ctx.GetBin<Character::CharacterCore*>();
}

void StatusEffectDurationSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    for (Enemies::EnemyCore* enemy : *enemies)
        Count(*enemy, vars.dt);
    for (Character::CharacterCore* character : *characters)
        Count(*character, vars.dt);
}

void StatusEffectDurationSubsystem::Count(Character::UnitCore& unit, float dt) {
    StatusEffectsContainer* statuses = unit.Statuses();
    bool timed = false;
    if (statuses != nullptr)
        for (const auto& model : statuses->EnumerateAll()) {
            // Infinite effects do not count as timed, so they do not hold up the stun immunity.
            if (model->IsInfinite())
                continue;
            timed = true;
            model->duration -= dt;
            // The dispel goes out as a command because removing the model here would change the
            // container during the loop.
            if (model->duration <= 0.0f)
                Core::Execute(*gameContext, DispelStatusEffectCommand{{}, model->Key(), &unit});
        }
    // A 3-second stun therefore leaves its full 2 seconds of immunity for afterwards. The value
    // may fall below zero, which the test for more than 0 allows.
    if (!timed)
        unit.ignoreStunDuration -= dt;
}

}  // namespace Orvane::Features::StatusEffects

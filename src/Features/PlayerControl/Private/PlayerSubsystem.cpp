/*
 * Turns the player's input into the character's frame: movement, weapon, footsteps, health and the
 * start of its death. Input records and characters live in two shared bins and are paired by
 * index. Listeners on the character bin equip each newcomer with an agent and a bar, and the frame
 * step then works on whatever is published. A console walk pushes the movement stick instead of
 * the agent, so it passes through the same input path as a player's hand. A second system keeps
 * the time each character has stood still.
 */
#include "Features/PlayerControl/Private/PlayerSubsystem.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Stats/StatType.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Input/InputData.h"
#include "Features/Input/InputSubsystem.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/PlayerControl/Private/PlayerConsoleCommands.h"
#include "Features/UI/HpBarView.h"
#include "Game/CheatVariables.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/PlaySoundCommand.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::PlayerControl {

namespace {

using Character::CharacterCore;
using Character::UnitCore;

// One hash serves two uses: Step sets the animator parameter of this name, and Footsteps compares
// it with the name of the current state.
const int32_t RunningId = Engine::Animator::StringToId("running");
// The bar floats over the character's head.
constexpr Engine::Vector3 BarOffset{0.0f, 2.8f, 0.0f};

bool Alive(const UnitCore* unit) {
    return unit != nullptr && unit->Health() > 0.0;
}

// Returns a vector of length 1, or zero for one too short to divide by, which would otherwise give
// huge or undefined parts. In Step this also means that a half-pushed stick walks at full speed.
Engine::Vector3 DirectionOf(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > PlayerSubsystem::DirectionEpsilon ? v / length : Engine::Vector3{0.0f};
}

// Walks the character at the enemy it fights while the player does not steer: a close enemy, or the
// one that hit it last, once the player has let go for a while after a hit.
void AutoApproach(Input::InputData& input, CharacterCore& c, double now) {
    const Engine::Vector3 position = c.Position();
    UnitCore* actual = c.actualClosestEnemy.Get();
    const bool close = actual != nullptr && glm::distance(actual->Position(), position) < PlayerSubsystem::Closeness;
    UnitCore* source = c.lastDamageSourceEnemy.Get();
    // With no enemy within Closeness, only a living attacker is a reason to go on.
    if (!close && !Alive(source))
        return;
    // Both times must hold: with an attack at 10 s and the last steering at 8 s, the character is
    // fighting from just after 11 s until 13 s.
    const bool fighting =
        now - c.lastAttack < PlayerSubsystem::FightMemory && now - c.lastInput > PlayerSubsystem::IdleInputTime;
    if (!(close || fighting) || actual == nullptr)
        return;
    // Later choices override earlier ones: the last attacker, then the closest enemy if alive,
    // then the actual closest if alive. The starting choice is not tested for life, so it can be
    // null or dead here.
    UnitCore* enemy = source;
    if (UnitCore* closest = c.closestEnemy.Get(); Alive(closest))
        enemy = closest;
    if (Alive(actual))
        enemy = actual;
    // The death of the last enemy holds the approach back. If it is noticed at 10.0 s, the next
    // allowed time becomes 10.6 s and ready stays false until that has passed.
    bool ready = now > c.nextAllowedAttackTime;
    if (const UnitCore* last = c.lastAttackedEnemy.Get();
        last != nullptr && last->Health() <= 0.0 && now > c.nextAllowedAttackTime) {
        c.nextAllowedAttackTime = now + PlayerSubsystem::RetargetPause;
        ready = false;
    }
    // Storing the choice on each pass, even when no walk follows, lets the check above notice its
    // death in a later frame. Once another enemy has replaced the dead one, the pause is not
    // renewed.
    c.lastAttackedEnemy = enemy;
    if (enemy == nullptr || c.DisallowAutoAttack)
        return;
    const Engine::Vector3 toEnemy = enemy->Position() - position;
    const float distance = glm::length(toEnemy);
    // Walks only in the band between weapon range and AutoApproachReach. With a range of 6, an
    // enemy 10 away draws the character, while one at 5 can be hit from where it stands and one at
    // 15 is too far.
    if (ready && c.AttackRange() < distance && distance < PlayerSubsystem::AutoApproachReach &&
        !input.isMovingByPlayer) {
        input.isMoving = true;
        input.velocity = input.aimDirection = DirectionOf(toEnemy);
    }
}

// Heat falls by RechargeSpeed magazines a second while the player does not aim. The heat's fraction of
// a shot is carried in overheatVal while the shots still match it: read back from whole shots alone,
// every frame would lose up to a shot, and the weapon would cool faster the higher the frame rate.
void Cool(CharacterCore& c, float dt) {
    const double ammunition = c.GetStatValueSafe(Core::StatType::Ammunition);
    if (!(ammunition > 0.0))
        return;
    double heat = c.bullets / ammunition;
    // Example with 30 shots, 15 of them hot, a recharge of 0.5 and a frame of 0.02 s: heat goes
    // from 0.5 to 0.49 and bullets to 14 (14.7 cut down). In the next frame 30 * 0.49 still cuts
    // to 14, so cooling goes on from 0.49 and not from 14 / 30 = 0.467. A shot in between changes
    // bullets, the match fails, and the heat is taken from the count.
    if (static_cast<int32_t>(ammunition * c.overheatVal) == c.bullets)
        heat = c.overheatVal;
    heat = std::max(heat - std::max(c.GetStatValueSafe(Core::StatType::RechargeSpeed) * dt, 0.0), 0.0);
    c.overheatVal = static_cast<float>(heat);
    c.bullets = static_cast<int32_t>(ammunition * heat);
}

// Null both when the character has no bar and when its bar is of another kind, so callers need a
// single test.
UI::HpBarView* BarOf(const CharacterCore& c) {
    return dynamic_cast<UI::HpBarView*>(c.hpBarView.Get());
}

}  // namespace

void PlayerSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    inputs = &ctx.GetBin<Input::InputData>();
    characters = &ctx.GetBin<CharacterCore*>();
    Core::SubOnAdd(*characters, static_cast<Core::IOnBinAddElem<CharacterCore*>*>(this));
    Core::SubOnRemove(*characters, static_cast<Core::IOnBinRemoveElem<CharacterCore*>*>(this));
    // Characters published before this system awoke get their agent and bar here. OnBinAddElem
    // keeps an agent or bar that is already there.
    for (int32_t i = 0; i < characters->elems.length; ++i)
        OnBinAddElem(characters->elems.data[i]);
    AddPlayerConsoleCommands(ctx, *this);
}

void PlayerSubsystem::Dispose() {
    // Null means OnAwake has not run or Dispose already has, so a repeated call does nothing. Past
    // this point the listeners must go, or the bin would keep pointers to this object.
    if (characters == nullptr)
        return;
    RemovePlayerConsoleCommands(*this);
    Core::UnSubOnAdd(*characters, static_cast<Core::IOnBinAddElem<CharacterCore*>*>(this));
    Core::UnSubOnRemove(*characters, static_cast<Core::IOnBinRemoveElem<CharacterCore*>*>(this));
    characters = nullptr;
}

void PlayerSubsystem::OnBinAddElem(CharacterCore* const& character) {
    if (character->agent.Get() == nullptr) {
        auto* agent = character->gameObject().AddComponent<Engine::NavMeshAgent>();
        // The player turns the body towards where it walks; others give way to the player.
        agent->avoidancePriority = 0;
        character->agent = agent;
    }
    character->unstuckTimer = 0.0f;
    // Without a bar pool the character simply has no bar; the frame step tests for that before
    // each use.
    if (character->hpBarView.Get() != nullptr || gameContext->Find<Core::ComponentPool<UI::HpBarView>>() == nullptr)
        return;
    UI::HpBarView* bar = UI::WorldCanvas::Create<UI::HpBarView>(*gameContext, &character->Transform(), BarOffset);
    bar->SetState(true, false);
    bar->SetMaxValue(static_cast<float>(character->MaxHealth()));
    bar->SetValue(static_cast<float>(character->Health()));
    character->hpBarView = bar;
}

void PlayerSubsystem::OnBinRemoveElem(CharacterCore* const& character, int32_t) {
    // A dying character keeps its bar until its death takes the body away; any other leaves with it.
    if (character->Health() <= 0.0)
        return;
    if (UI::HealthBar* bar = character->hpBarView.Get())
        bar->Release(*gameContext);
    // Cleared so that a character published again is given a new bar by OnBinAddElem.
    character->hpBarView = nullptr;
}

void PlayerSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (inputs == nullptr || characters == nullptr)
        return;
    Walk();
    // Record i drives character i, and the shorter bin sets the limit: with one input and no
    // character, as during a death, nothing is stepped.
    const int32_t count = std::min(inputs->elems.length, characters->elems.length);
    for (int32_t i = 0; i < count; ++i)
        Step(inputs->elems.data[i], *characters->elems.data[i], vars);
}

void PlayerSubsystem::Step(Input::InputData& input, CharacterCore& c, const Core::UpdateVars& vars) {
    Inventory::PlayerModel* model = c.model;
    if (model == nullptr || model->data == nullptr)
        return;
    GameData::PlayerDataModel& data = *model->data;
    const double now = Engine::Time::time();
    const float dt = vars.dt;
    // Runs before the movement below, so a velocity it writes into the input moves the agent in
    // this same frame.
    if (!c.hasTarget)
        AutoApproach(input, c, now);
    if (input.isMovingByPlayer)
        c.lastInput = now;
    const bool mounted = data.mounted->Value();
    // While mounted, the character neither walks, reloads nor cools, and its saved position stays
    // as it was; death, bar and regeneration below still run.
    if (!mounted) {
        // The Speed stat is in hundredths: 350 gives 3.5 units a second before the cheat
        // multiplier.
        const Engine::Vector3 velocity = DirectionOf(input.velocity) *
                                         static_cast<float>(c.GetStatValueSafe(Core::StatType::Speed) / 100.0) *
                                         Game::CheatVariables::Current().playerMoveSpeedMultiplier;
        if (Engine::NavMeshAgent* agent = c.agent.Get())
            agent->SetVelocity(velocity);
        if (Engine::Animator* body = c.animator.Get(); body != nullptr && body->HasParameter(RunningId))
            body->SetBool(RunningId, input.isMoving);
        if (input.isMoving && c.hasClip)
            Footsteps(c);
        // For an overheating weapon bullets counts heat, so 0 there means cold, not empty, and
        // must not start a reload.
        if (c.bullets == 0 && !c.Weapon.overheat && !c.isReload)
            c.StartReload();
        if (c.Weapon.overheat && !input.isAiming)
            Cool(c, dt);
        // The timer goes on falling below 0 between reloads; the isReload test keeps EndReload
        // from running every frame.
        c.timer -= dt;
        if (c.timer <= 0.0f && c.isReload)
            c.EndReload();
        // Skipped inside a dungeon, so the stored place remains the last one outside it.
        if (!data.inDungeon->Value())
            data.lastPosition->SetValue(c.Transform().position());
    }
    if (c.Health() <= 0.0)
        Core::Execute(*gameContext, Character::CharacterDeathCommand{{}, &c});
    UI::HpBarView* bar = BarOf(c);
    if (bar != nullptr && bar->bulletFill != nullptr) {
        const double rate = c.AttackRate();
        // The fill is the share of the attack interval that has passed: 0.2 s after a shot with an
        // interval of 0.5 s gives 0.4. A rate of 0 would divide by zero, so it shows a full bar.
        bar->bulletFill->SetFillAmount(rate > 0.0 ? static_cast<float>((vars.time - c.lastShot) / rate) : 1.0f);
    }
    // Only the living regenerate. Without this test, regeneration could lift a character whose
    // death was just raised back above 0.
    if (c.Health() > 0.0) {
        c.Health(c.Health() + c.GetStatValueSafe(Core::StatType::Regen) * dt);
        if (const double maximum = c.MaxHealth(); maximum < c.Health())
            c.Health(maximum);
        if (UI::HealthBar* health = c.hpBarView.Get())
            health->SetValue(static_cast<float>(c.Health()));
        if (!mounted)
            Unstuck(c, dt);
    }
}

// The stick is read by the input's own step, so the walk goes the way the player's keys would.
void PlayerSubsystem::Walk() {
    if (!walkTarget)
        return;
    Engine::Joystick* stick = Engine::Input::FindJoystick(Input::MovementJoystickName);
    const CharacterCore* c = characters->elems.length > 0 ? characters->elems.data[0] : nullptr;
    const Engine::Vector3 at = c != nullptr ? c->Position() : Engine::Vector3{0.0f};
    const Engine::Vector2 way = *walkTarget - Engine::Vector2{at.x, at.z};
    const float length = glm::length(way);
    const double now = Engine::Time::time();
    // Only a gain of more than 0.1 on the nearest distance so far counts as progress: from 5.0,
    // reaching 4.95 does not restart the patience clock, 4.89 does. A new walk has started_ false,
    // so it takes its own first distance and time, not those of the walk it replaced.
    if (!started_ || length < walkNearest_ - 0.1f) {
        walkNearest_ = length;
        walkProgressTime_ = now;
        started_ = true;
    }
    const bool stuck = now - walkProgressTime_ > WalkPatience;
    // All endings share one exit: the stick is centred, or it would keep pushing the character on,
    // and the target is dropped. The arrival test also keeps the division below away from a zero
    // length.
    if (stick == nullptr || c == nullptr || length < WalkArrival || stuck) {
        if (stick != nullptr)
            stick->SetInput(Engine::Vector2{0.0f});
        if (c != nullptr)
            Engine::Log::Info(fmt::format("The character {} ({:.2f}, {:.2f})",
                                          stuck ? "got no nearer and stopped at" : "walked to", at.x, at.z));
        walkTarget.reset();
        started_ = false;
        return;
    }
    stick->SetInput(way / length);
}

void PlayerSubsystem::Footsteps(CharacterCore& c) {
    const Engine::Animator* body = c.animator.Get();
    if (body == nullptr || c.clip == nullptr || !(c.clip->length() > 0.0f))
        return;
    const Engine::AnimatorStateInfo state = body->GetCurrentAnimatorStateInfo(0);
    if (state.shortNameHash != RunningId)
        return;
    // The whole part of normalizedTime counts finished loops and the rest is the place in the
    // current one. Comparing with != also clears the flags when the count falls back after the
    // state restarts.
    const auto loop = static_cast<int32_t>(std::floor(state.normalizedTime));
    if (loop != previousLoopCount) {
        footstepTriggered.fill(false);
        previousLoopCount = loop;
    }
    const std::span<const Engine::AnimationEvent> events = c.clip->events();
    const size_t count = std::min(events.size(), footstepTriggered.size());
    for (size_t j = 0; j < count; ++j) {
        // With a clip of 0.8 s and an event at 0.2 s, the step is due at 0.25 of the loop: a
        // normalizedTime of 3.3 leaves 0.3 and plays it. The flag then silences it until the next
        // loop. Events beyond the size of footstepTriggered play nothing.
        if (footstepTriggered[j] || state.normalizedTime - loop < events[j].time / c.clip->length())
            continue;
        Core::Execute(*gameContext, Game::PlaySoundCommand{{}, std::string(Keys::SoundKeys::FOOTSTEP), 0});
        footstepTriggered[j] = true;
    }
}

// Time off the mesh counts only while it lasts: a character back on the mesh starts again from 0. One
// that stays off too long is put on the mesh's nearest point; it is not killed for it.
void PlayerSubsystem::Unstuck(CharacterCore& c, float dt) {
    Engine::NavMeshAgent* agent = c.agent.Get();
    // With no mesh data loaded there is nowhere to put the character, so that time does not count
    // either.
    if (agent == nullptr || agent->isOnNavMesh() || !Engine::NavMesh::HasData()) {
        c.unstuckTimer = 0.0f;
        return;
    }
    c.unstuckTimer += dt;
    if (c.unstuckTimer < UnstuckTime)
        return;
    // Cleared before the search, so when no reach finds a point the next try comes after another
    // full UnstuckTime, not in the next frame.
    c.unstuckTimer = 0.0f;
    const Engine::Vector3 from = c.Transform().position();
    // The smallest reach that finds a point wins, so the wider searches run only after the nearer
    // ones have failed.
    for (const float reach : UnstuckReaches) {
        Engine::Vector3 nearest;
        if (Engine::NavMesh::SamplePosition(from, reach, nearest)) {
            agent->Warp(nearest);
            Engine::Log::Info(fmt::format("The character was off the walkable ground at ({:g}, {:g}, {:g}) and "
                                          "stands again at ({:g}, {:g}, {:g})",
                                          from.x, from.y, from.z, nearest.x, nearest.y, nearest.z));
            return;
        }
    }
}

void UnitStandByTimerSystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    characters = &ctx.GetBin<CharacterCore*>();
}

// One moving frame sets the time back to 0, so it measures the current stop alone: 50 still frames
// of 0.02 s give 1 s.
void UnitStandByTimerSystem::OnUpdate(const Core::UpdateVars& vars) {
    for (int32_t i = 0; i < characters->elems.length; ++i) {
        CharacterCore& c = *characters->elems.data[i];
        c.StandByTime = c.IsMoving() ? 0.0f : c.StandByTime + vars.dt;
    }
}

}  // namespace Orvane::Features::PlayerControl

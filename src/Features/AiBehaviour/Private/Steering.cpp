/*
 * Helpers that turn a unit's body, send it along navigation paths, test its stun and set its
 * running animation. They keep no state of their own: what they change lives in the unit, its
 * agent, its animator or its view transform. A unit without an agent gets no path, and one without
 * an animator is left alone.
 */
#include "Features/AiBehaviour/Private/Steering.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Slerp.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/AiUnitCore.h"
#include "Features/Character/CharacterCore.h"

namespace Orvane::Features::AiBehaviour {

namespace {
const Engine::Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr float TwoPi = 6.28318530718f;

// The view root turns when there is one, and the unit's own transform is then not written.
// TurnToward and BodyForward both go through here so that they agree on the heading.
Engine::Transform& BodyOf(Character::UnitCore& unit) {
    return unit.viewRoot != nullptr ? *unit.viewRoot : unit.Transform();
}
}  // namespace

void TurnToward(Character::UnitCore& unit, const Engine::Vector3& target, float blend, bool horizontal) {
    Engine::Transform& body = BodyOf(unit);
    Engine::Vector3 direction = target - body.position();
    if (horizontal)
        direction.y = 0.0f;
    const float length = glm::length(direction);
    if (length <= 1e-5f)
        return;
    // The look rotation keeps world up; straight up or down has no heading.
    if (std::abs(glm::dot(direction / length, Up)) > 0.9999f)
        return;
    const Engine::Quaternion look = glm::quatLookAtLH(direction / length, Up);
    // Clamped so a blend above 1 stops at the look rotation instead of turning past it; 0.25
    // covers a quarter of the remaining turn.
    body.SetRotation(Engine::Slerp(body.rotation(), look, std::clamp(blend, 0.0f, 1.0f)));
}

Engine::Vector3 BodyForward(const Character::UnitCore& unit) {
    return BodyOf(const_cast<Character::UnitCore&>(unit)).forward();
}

float AngleBetween(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la <= 1e-15f || lb <= 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos of that is NaN.
    const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

Character::CharacterCore* FirstPlayer(Core::GameContext& ctx) {
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
}

bool HasStun(Character::UnitCore& unit) {
    const Game::StatusEffectsContainer* statuses = unit.Statuses();
    return statuses != nullptr && statuses->Has(Game::StatusEffectType::Stun);
}

bool IsStunned(Character::UnitCore& unit) {
    return HasStun(unit) || unit.stunRecoverDuration > 0.0f;
}

bool PathTo(Character::AiUnitCore& unit, const Engine::Vector3& target) {
    Engine::NavMeshAgent* agent = unit.agent.Get();
    if (agent == nullptr || !agent->isOnNavMesh())
        return false;
    return agent->SetDestination(target);
}

bool Arrived(Character::AiUnitCore& unit) {
    Engine::NavMeshAgent* agent = unit.agent.Get();
    // A unit without an agent counts as arrived, so a wait for arrival doesn't hang on it.
    return agent == nullptr || agent->remainingDistance() <= agent->stoppingDistance;
}

void SetRunning(Character::UnitCore& unit, bool running) {
    Engine::Animator* animator = unit.animator.Get();
    if (animator != nullptr && animator->HasParameter(Engine::Animator::StringToId("running")))
        animator->SetBool("running", running);
}

void FillPoints(Character::AiUnitCore& unit, float radius) {
    unit.points[0] = unit.position;
    for (int32_t i = 0; i < Character::AiUnitCore::COUNT_POINTS - 1; ++i) {
        // Steps of 24 degrees: i = 0 puts point 1 at +x, and i = 5 puts point 6 at 120 degrees,
        // about (-0.5, 0.87) times the radius in x and z.
        const float a = static_cast<float>(i) * TwoPi / 15.0f;
        unit.points[static_cast<std::size_t>(i) + 1] =
            unit.position + Engine::Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
    }
}

}  // namespace Orvane::Features::AiBehaviour

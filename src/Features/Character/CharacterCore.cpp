#include "Features/Character/CharacterCore.h"

#include <algorithm>
#include <stdexcept>

#include "Core/Stats/StatExtensions.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Features::Character {

namespace {
// The range up to which the default rig already shows everything.
constexpr float kPlainRange = 8.0f;
}  // namespace

float CharacterCore::AttackRangeWithoutBuffs() const {
    if (stats == nullptr)
        throw std::out_of_range("The character has no stat map");
    return static_cast<float>(Core::Detail::StatOf(*stats, Core::StatType::AttackRange).Value());
}

Engine::Vector3 CharacterCore::Position() const {
    return (root != nullptr ? *root : transform()).position();
}

Engine::Vector3 CharacterCore::CameraDynamicOffset() const {
    const float r = AttackRangeWithoutBuffs();
    if (!(r > kPlainRange))
        return Engine::Vector3{0.0f};
    const float extra = r - kPlainRange;
    return {0.0f, 1.7f * extra, -1.4f * extra};
}

Engine::Vector3 CharacterCore::CameraDynamicRotate() const {
    const float r = AttackRangeWithoutBuffs();
    if (!(r > kPlainRange))
        return Engine::Vector3{0.0f};
    return {std::clamp((r - kPlainRange) * 0.9f, 0.0f, 1.8f), 0.0f, 0.0f};
}

}  // namespace Orvane::Features::Character

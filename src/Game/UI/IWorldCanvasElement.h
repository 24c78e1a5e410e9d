#pragma once

#include <stdexcept>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class RectTransform;
}

namespace Orvane::Game::UI {

// An interface element that follows a point of the world: health bars, meters, floating texts and the
// bars over buildings. The world canvas moves its rectangle to where that point shows on screen.
class IWorldCanvasElement {
public:
    virtual ~IWorldCanvasElement() = default;

    virtual Engine::RectTransform* Rt() const = 0;
    virtual Engine::Transform* Target() const = 0;
    virtual void SetTarget(Engine::Transform* target) = 0;
    // The followed point: the target's world position plus the offset (the offset alone without a
    // target).
    virtual Engine::Vector3 TargetPosition() const {
        const Engine::Transform* target = Target();
        return target != nullptr ? target->position() + Offset() : Offset();
    }
    virtual void SetTargetPosition(const Engine::Vector3&) { throw std::logic_error("not implemented"); }
    virtual Engine::Vector3 Offset() const = 0;
    virtual void SetOffset(const Engine::Vector3& offset) = 0;
};

}  // namespace Orvane::Game::UI

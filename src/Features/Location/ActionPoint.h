#pragma once

#include <functional>
#include <string>

#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Location {

// A place of the city that counts as a quest trigger when the player walks into its zone (a trigger
// collider on the same object). Inert until Init.
class ActionPoint final : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Transform* tr = nullptr;
    // The quest trigger key.
    std::string key;
    std::function<void()> onEnter = [] {};
    // The quest target marker the quest feature puts over the point.
    Engine::GameObject* mark = nullptr;

    // From now on, entering sends one unit of progress to the quest trigger of `key`.
    void Init(Core::GameContext& ctx);

    bool IsPlayer() const { return false; }
    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;

    // Only the player's collider counts; leaving does nothing.
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Orvane::Features::Location

#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Pools/IPoolable.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/IWorldCanvasElement.h"

namespace Orvane::Engine {
class AnimationSequence;
class GameObject;
class RectTransform;
class TextLabel;
}  // namespace Orvane::Engine

namespace Orvane::Features::FloatingText {

// One label rising out of a unit. It is projected from its target's position alone: the offset it keeps
// is eased while it fades but does not move it on screen.
class FloatingTextView final : public Engine::Component,
                               public Core::IPoolable,
                               public UI::IWorldCanvasElement {
public:
    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 offset{0.0f};
    Engine::TextLabel* tmp = nullptr;
    Engine::RectTransform* rt = nullptr;
    // The key it is registered under for stacking.
    int32_t key = 0;
    // Engine time at which the current stage (pop or fade) began.
    float creatingTime = 0.0f;
    double comVal = 0.0;
    Engine::Vector3 initOffset{0.0f};
    Engine::Vector3 targetOffset{0.0f};
    // Values added after the first.
    int32_t stacks = 0;
    bool slow = false;  // made to spawn anew; nothing reads it
    Engine::AnimationSequence* animationSequence = nullptr;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext& gameContext) override;
    // Parks the label out of sight, opaque, unstacked, its text back at the label's centre.
    void OnReclaim(Core::GameContext& gameContext) override;
    // Destroys the label's object.
    void Dispose() override;

    Engine::RectTransform* Rt() const override { return rt; }
    Engine::Transform* Target() const override { return target.Get(); }
    void SetTarget(Engine::Transform* followed) override { target = followed; }
    // The target's world position; where the target is gone, the last one read.
    Engine::Vector3 TargetPosition() const override;
    // Moves the target.
    void SetTargetPosition(const Engine::Vector3& position) override;
    Engine::Vector3 Offset() const override { return offset; }
    void SetOffset(const Engine::Vector3& value) override { offset = value; }

    // Places the text inside the label, in canvas units (x and y).
    void SetTextOffset(const Engine::Vector3& textOffset);
    void PlayAnimation();

private:
    mutable Engine::Vector3 lastTargetPosition_{0.0f};
};

// The label template: a rectangle with the view and its sequence, and the text in a child.
inline constexpr std::string_view FloatingTextTemplate = "UI/FloatingText";
void BuildFloatingText(Engine::GameObject& root);

}  // namespace Orvane::Features::FloatingText

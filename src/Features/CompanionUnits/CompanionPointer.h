/*
 * Holds what the world canvas needs to keep a marker over a companion: the marker's own rectangle,
 * the transform to follow and an offset. A view taken for a companion is given its target and
 * offset through the setters.
 */
#pragma once

#include "Core/Pools/BaseView.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Game/UI/IWorldCanvasElement.h"

namespace Orvane::Features::Companions {

// The marker over a companion on the world canvas; parked far out of sight while pooled.
class CompanionPointer final : public Core::BaseView, public UI::IWorldCanvasElement {
public:
    Engine::RectTransform* rt = nullptr;

    Engine::RectTransform* Rt() const override { return rt; }
    Engine::Transform* Target() const override { return target_.Get(); }
    void SetTarget(Engine::Transform* target) override { target_ = target; }
    Engine::Vector3 Offset() const override { return offset_; }
    void SetOffset(const Engine::Vector3& offset) override { offset_ = offset; }

private:
    // Kept as a handle, so Target() asks it afresh on each call.
    Engine::Handle<Engine::Transform> target_;
    Engine::Vector3 offset_{0.0f};
};

class CompanionPointerProvider final : public Core::SingleStaticDataProvider<CompanionPointer> {};

}  // namespace Orvane::Features::Companions

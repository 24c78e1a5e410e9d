#pragma once

#include <string>
#include <type_traits>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/BaseView.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/ShortTypeName.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::WorldPopUps {

// Whatever a world pop-up stands over.
class IPopUpSource {
public:
    virtual ~IPopUpSource() = default;
    virtual Engine::Transform* Transform() const = 0;
    virtual void SetTransform(Engine::Transform* transform) = 0;
};

// A pooled view over a point of the world; its properties are plain stored values.
class WorldPopUp : public Core::BaseView, public UI::IWorldCanvasElement {
public:
    Engine::RectTransform* rt = nullptr;

    Engine::RectTransform* Rt() const override { return rt; }
    Engine::Transform* Target() const override { return target_.Get(); }
    void SetTarget(Engine::Transform* target) override { target_ = target; }
    Engine::Vector3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(const Engine::Vector3& position) override { targetPosition_ = position; }
    Engine::Vector3 Offset() const override { return offset_; }
    void SetOffset(const Engine::Vector3& offset) override { offset_ = offset; }

private:
    Engine::Handle<Engine::Transform> target_;
    Engine::Vector3 targetPosition_{0.0f};
    Engine::Vector3 offset_{0.0f};
};

class WorldPopUpApi {
public:
    // The keyed pool a pop-up of type T comes from: the type's own name.
    template <class T>
    static const std::string& Key() {
        return Core::ShortTypeName<T>();
    }

    // A pop-up of T over `source`, one unit up.
    template <class T>
    static T* Create(Core::GameContext& ctx, const IPopUpSource& source) {
        static_assert(std::is_base_of_v<WorldPopUp, T>, "world pop-ups derive from WorldPopUp");
        return UI::WorldCanvas::Create<T>(ctx, Key<T>(), source.Transform(),
                                          Engine::Vector3(0.0f, 1.0f, 0.0f));
    }

    // Takes a live pop-up off the canvas, back to its pool, and clears the caller's handle; a handle of a
    // pop-up already gone (or none) is left as it was.
    template <class T>
    static void Remove(Core::GameContext& ctx, Engine::Handle<T>& worldPopUp) {
        T* alive = worldPopUp.Get();
        if (alive == nullptr)
            return;
        Core::Remove(ctx.GetBin<UI::IWorldCanvasElement*>(), static_cast<UI::IWorldCanvasElement*>(alive));
        Core::ReclaimPooled(ctx, alive);
        worldPopUp.Reset();
    }
};

}  // namespace Orvane::Features::WorldPopUps

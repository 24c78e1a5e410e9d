#pragma once

#include <cstdint>
#include <type_traits>

#include "Engine/Scene/EngineObject.h"

namespace Orvane::Engine {

class GameObject;
class Transform;

namespace detail {
class Lifecycle;
struct ComponentTraits;
}  // namespace detail

// A behaviour attached to a GameObject. The engine calls the hooks:
//   Awake       once, when the object is first active in the hierarchy (also when the component is disabled)
//   OnEnable    each time it becomes enabled and its object active in the hierarchy
//   Start       once, before its first frame step (SceneLoop::RunPendingStarts), if enabled by then
//   Update, LateUpdate, FixedUpdate   per frame / after the frame's updates / per physics step, once started
//   OnDisable   each time it stops being enabled-and-active, also before OnDestroy
//   OnDestroy   once, when destroyed, only if it was ever awake
// Errors thrown by a hook are logged and do not stop the other components.
// The constructor runs before the component is attached: gameObject() is available from Awake on.
class Component : public EngineObject {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class detail::Lifecycle;
    friend struct detail::ComponentTraits;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool isTransform_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool destroyCalled_ = false;
    bool destroying_ = false;
    bool pendingDestroy_ = false;
    uint8_t frameHooks_ = 0;  // which of Update, LateUpdate, FixedUpdate the concrete type overrides
    // Position in the engine's pending-start and per-frame lists, -1 when not in them.
    int32_t listIndex_[4] = {-1, -1, -1, -1};
};

namespace detail {
enum FrameHook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

// Finds out at AddComponent time which per-frame hooks a type overrides, so that the frame passes walk
// only the components that do something. `&T::Update` names Component::Update when T does not override
// it; an override that is not public cannot be named here and counts as overridden.
struct ComponentTraits {
    template <class T>
    static constexpr uint8_t FrameHooks() {
        uint8_t hooks = 0;
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
                hooks |= kUpdate;
        } else {
            hooks |= kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
                hooks |= kLateUpdate;
        } else {
            hooks |= kLateUpdate;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
                hooks |= kFixedUpdate;
        } else {
            hooks |= kFixedUpdate;
        }
        return hooks;
    }
};
}  // namespace detail

}  // namespace Orvane::Engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/EngineObject.h"

namespace Orvane::Engine {

class Scene;
class Transform;

// A node of the scene: name, tag, layer, active flag, a Transform (always its first component) and any
// number of other components. A scene owns its root objects; an object owns its children and components.
// Everything else refers to objects through raw pointers valid for the frame, or through Handle<T>.
class GameObject final : public EngineObject {
public:
    static constexpr int32_t kLayerCount = 32;

    // A new active object under `parent` (at the parent's origin) or, without one, a root of the active
    // scene. Components added to an object that is active in the hierarchy wake at once.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int32_t layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Enables (Awake, OnEnable) or disables (OnDisable) the components of every object of the subtree whose
    // active-in-hierarchy state changes, parents before children. Nothing happens when the flag is unchanged.
    void SetActive(bool active);

    Transform& transform() const;
    Scene* scene() const { return scene_; }

    // Moves the object's root into the scene that survives unloading of other scenes.
    void KeepAcrossLoads();
    bool isKeptAcrossLoads() const;
    // True between Destroy and the end-of-frame destruction (and during an immediate destruction).
    bool isPendingDestroy() const { return pendingDestroy_ || destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), detail::ComponentTraits::FrameHooks<T>());
        return raw;
    }

    // The first component that is a T (T may be a base class or an interface of the component).
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if constexpr (std::is_final_v<T>) {
                // Nothing derives from a final type: a component is one when it is of that very type,
                // which is quicker to compare than a cast is to make.
                const Component& candidate = *component;
                if (typeid(candidate) == typeid(T))
                    return static_cast<T*>(component.get());
            } else if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    // Clears `out`, then appends every T of this object (so a kept vector allocates nothing once grown).
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        AppendComponents(out);
    }
    // Depth first over this object and its descendants; by default only objects active in the hierarchy.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (auto* match = GetComponent<T>())
            return match;
        for (const auto& child : children_)
            if (auto* match = child->template GetComponentInChildren<T>(includeInactive))
                return match;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        AppendComponentsInChildren(out, includeInactive);
    }

    int32_t componentCount() const { return static_cast<int32_t>(components_.size()); }
    // Changes whenever a component is added to or removed from the object, so that whoever keeps a
    // search over its components knows when to search again.
    uint32_t componentsVersion() const { return componentsVersion_; }

private:
    friend class Transform;
    friend class Component;
    friend class detail::Lifecycle;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, uint8_t frameHooks);

    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                out.push_back(match);
    }
    template <class T>
    void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        AppendComponents(out);
        for (const auto& child : children_)
            child->AppendComponentsInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool destroying_ = false;
    uint32_t componentsVersion_ = 0;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;   // sibling order
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
};

// Destruction at the end of the frame (SceneLoop::EndOfFrame): until then the object still lives and its
// handles still resolve. Destroying a GameObject destroys its children and components. nullptr is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destruction now, for tools and tests. Called from inside a lifecycle hook of an activation or a
// destruction (where the hierarchy is being walked) it waits for the end of the frame instead.
// A Transform cannot be removed on its own: destroy its GameObject.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace Orvane::Engine

/*
 * Builds and tears down scene nodes and hands their state changes to Lifecycle. A new node gets
 * its Transform before anything else can be attached, and transform() relies on that position.
 * Activation, attachment, keeping across loads and both forms of destruction are forwarded, so the
 * shared scene state is handled in one place.
 */
#include "Engine/Scene/GameObject.h"

#include <stdexcept>

#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

using detail::Lifecycle;

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    std::unique_ptr<Component> transform(new Transform());
    // Set directly because the Transform does not pass through Attach, so componentsVersion_ stays
    // 0.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first: their hooks have run already (or never will, at static destruction).
    children_.clear();
    // Cleared explicitly after the children: components_ is declared last, so implicit member
    // destruction would take the components, Transform included, before the children.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent != nullptr)
        return Lifecycle::CreateObject(std::move(name), &parent->gameObject(), nullptr);
    return Lifecycle::CreateObject(std::move(name), nullptr, Lifecycle::ActiveSceneForNewObjects());
}

void GameObject::SetLayer(int32_t layer) {
    // Layers 0 and 31 pass; -1 and 32 throw before layer_ is changed.
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("Layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0..31");
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    Lifecycle::SetActive(this, active);
}

Transform& GameObject::transform() const {
    // The cast is unchecked, so the Transform must remain at index 0.
    return static_cast<Transform&>(*components_.front());
}

void GameObject::KeepAcrossLoads() {
    Lifecycle::KeepAcrossLoads(this);
}

bool GameObject::isKeptAcrossLoads() const {
    return Lifecycle::IsKeptAcrossLoads(this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Lifecycle::Attach(this, std::move(component), frameHooks);
}

void Destroy(GameObject* object) {
    Lifecycle::DeferDestroy(object);
}
void Destroy(Component* component) {
    Lifecycle::DeferDestroy(component);
}
void DestroyImmediate(GameObject* object) {
    Lifecycle::DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
    Lifecycle::DestroyImmediate(component);
}

}  // namespace Orvane::Engine

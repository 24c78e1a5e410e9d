/*
 * Builds a view's object tree and its role lists together. The control methods take a new object
 * with a rectangle from Child, add the engine component where the kind has one, then list a
 * pointer to the result with its role in view_. The parent argument settles only where the object
 * hangs; the entry goes to this builder's view in either case. Roles are not checked for repeats,
 * so declaring one twice lists two entries.
 */
#include "StatefulUI/ViewBuilder.h"

#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "StatefulUI/ContainerView.h"

namespace Orvane::StatefulUI {

namespace {

// Hands back the object it was given, so a call can be wrapped around it; a rectangle already
// there is left as it is.
Engine::GameObject& WithRectangle(Engine::GameObject& object) {
    if (Engine::RectTransform::Of(object) == nullptr)
        object.AddComponent<Engine::RectTransform>();
    return object;
}

// Finds the view on an object or makes it. A second builder over the same root therefore gets the
// same component and adds to its lists.
StatefulComponent& ViewOf(Engine::GameObject& root) {
    WithRectangle(root);
    if (auto* view = root.GetComponent<StatefulComponent>())
        return *view;
    return *root.AddComponent<StatefulComponent>();
}

}  // namespace

ViewBuilder::ViewBuilder(Engine::GameObject& root) : root_(root), view_(ViewOf(root)) {}

// Takes the component as it stands and, unlike the other constructor, adds no rectangle to its
// object.
ViewBuilder::ViewBuilder(StatefulComponent& view) : root_(view.gameObject()), view_(view) {}

Engine::GameObject& ViewBuilder::Child(std::string name, Engine::Transform* parent) {
    // The rectangle is put on here, before a caller adds its own component; Container relies on
    // finding it.
    return WithRectangle(
        *Engine::GameObject::Create(std::move(name), parent != nullptr ? parent : &root_.transform()));
}

Engine::GameObject& ViewBuilder::Panel(std::string name, Engine::Transform* parent) {
    return Child(std::move(name), parent);
}

Engine::Button& ViewBuilder::Button(RoleOf<ButtonRole> role, std::string name, Engine::Transform* parent) {
    auto* button = Child(std::move(name), parent).AddComponent<Engine::Button>();
    view_.Buttons.push_back({.Role = role.value, .Button = button});
    return *button;
}

Engine::RichText& ViewBuilder::Text(RoleOf<TextRole> role, std::string name, std::string key,
                                    Engine::Transform* parent) {
    auto* label = Child(std::move(name), parent).AddComponent<Engine::RichText>();
    // This reference points into the list, so it is filled at once, before another entry can be
    // added.
    TextReference& text = view_.Texts.emplace_back();
    text.Role = role.value;
    text.Identificator = std::move(key);
    // Tells readers which label field is filled: CaptureView looks at RichLabel only when this is
    // set, and otherwise at Text, which is not set here.
    text.IsRichText = true;
    text.RichLabel = label;
    return *label;
}

Engine::Image& ViewBuilder::Image(RoleOf<ImageRole> role, std::string name, std::string spriteKey,
                                  Engine::Transform* parent) {
    auto* image = Child(std::move(name), parent).AddComponent<Engine::Image>();
    image->sprite = std::move(spriteKey);
    view_.Images.push_back({.Role = role.value, .Image = image});
    return *image;
}

Engine::GameObject& ViewBuilder::Object(RoleOf<ObjectRole> role, std::string name,
                                        Engine::Transform* parent) {
    Engine::GameObject& object = Child(std::move(name), parent);
    // The child itself is the control, so its address is listed and no component is added.
    view_.Objects.push_back({.Role = role.value, .Object = &object});
    return object;
}

Engine::Slider& ViewBuilder::Slider(RoleOf<SliderRole> role, std::string name, Engine::Transform* parent) {
    auto* slider = Child(std::move(name), parent).AddComponent<Engine::Slider>();
    view_.Sliders.push_back({.Role = role.value, .Slider = slider});
    return *slider;
}

Engine::Toggle& ViewBuilder::Toggle(RoleOf<ToggleRole> role, std::string name, Engine::Transform* parent) {
    auto* toggle = Child(std::move(name), parent).AddComponent<Engine::Toggle>();
    view_.Toggles.push_back({.Role = role.value, .Toggle = toggle});
    return *toggle;
}

Engine::Animator& ViewBuilder::Animator(RoleOf<AnimatorRole> role, std::string name,
                                        Engine::Transform* parent) {
    auto* animator = Child(std::move(name), parent).AddComponent<Engine::Animator>();
    view_.Animators.push_back({.Role = role.value, .Animator = animator});
    return *animator;
}

Engine::AnimationSequence& ViewBuilder::Sequence(RoleOf<SequenceRole> role, std::string name,
                                                 Engine::Transform* parent) {
    auto* sequence = Child(std::move(name), parent).AddComponent<Engine::AnimationSequence>();
    view_.Sequencers.push_back({.Role = role.value, .sequencer = sequence});
    return *sequence;
}

Engine::RichDropdown& ViewBuilder::Dropdown(RoleOf<DropdownRole> role, std::string name,
                                            Engine::Transform* parent) {
    auto* dropdown = Child(std::move(name), parent).AddComponent<Engine::RichDropdown>();
    // The flag goes with the rich field, the one filled here; TextInput does the same.
    view_.Dropdowns.push_back({.Role = role.value, .DropdownFieldRich = dropdown, .IsRich = true});
    return *dropdown;
}

Engine::RichInputField& ViewBuilder::TextInput(RoleOf<TextInputRole> role, std::string name,
                                               Engine::Transform* parent) {
    auto* field = Child(std::move(name), parent).AddComponent<Engine::RichInputField>();
    view_.TextsInputs.push_back({.Role = role.value, .InputFieldRich = field, .IsRich = true});
    return *field;
}

StatefulComponent& ViewBuilder::Inner(RoleOf<InnerComponentRole> role, std::string name,
                                      Engine::Transform* parent) {
    // The child gets a view component of its own, so controls declared through a builder over it
    // go into its lists. This view lists just the nested view.
    StatefulComponent& inner = ViewOf(Child(std::move(name), parent));
    view_.InnerComponents.push_back({.Role = role.value, .InnerComponent = &inner});
    return inner;
}

ContainerView& ViewBuilder::Container(RoleOf<ContainerRole> role, std::string name, std::string itemKey,
                                      Engine::Transform* parent) {
    Engine::GameObject& object = Child(std::move(name), parent);
    auto* container = object.AddComponent<ContainerView>();
    // Child has already given the object its rectangle, so the container uses that one.
    container->rt = Engine::RectTransform::Of(object);
    container->templateKey = std::move(itemKey);
    view_.Containers.push_back({.role = role.value, .container = container});
    return *container;
}

StateReference& ViewBuilder::State(RoleOf<StateRole> role) {
    StateReference& state = view_.States.emplace_back();
    // Only the role is set here; the caller fills in the rest through the returned reference.
    state.Role = role.value;
    return state;
}

StateReference& ViewBuilder::InitialState(RoleOf<StateRole> role) {
    // Made as a local and moved into the view, so it is not added to States. The reference
    // returned is to the state held by the view, because changes to the moved-from local would be
    // lost.
    StateReference state;
    state.Role = role.value;
    view_.SetInitialState(std::move(state));
    view_.ApplyInitialStateOnEnable = true;
    return view_.InitialState();
}

}  // namespace Orvane::StatefulUI

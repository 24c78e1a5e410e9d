#pragma once

#include <string>
#include <string_view>

#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Engine {
class RectTransform;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {

class ContainerView;

// Writes a view's structure in a template factory as a short declaration:
//
//   Templates::Register("ShopWindow", [](GameObject& root) {
//       ViewBuilder view(root);
//       view.Text(TextRole::Title, "Title", "SHOP_TITLE");
//       view.Button(ButtonRole::Close, "Close");
//       view.State(StateRole::Active);
//       StateDescription& dim = view.State(StateRole::Locked).Parents(StateRole::Active).Add(
//           StateDescriptionTargetType::FadeGroup);
//       dim.FadeGroup = ...;
//   });
//
// Each control becomes a child object with a rectangle, under `parent` (the root when null), and an
// entry of its kind's list in the order declared. The root gets a rectangle and the view component when
// it has none, so a builder over a nested view's object adds to that view.
class ViewBuilder {
public:
    explicit ViewBuilder(Engine::GameObject& root);
    // Adds to a view already made, such as a nested one.
    explicit ViewBuilder(StatefulComponent& view);

    StatefulComponent& view() const { return view_; }
    Engine::GameObject& root() const { return root_; }

    // A plain child with a rectangle, listed under no role: a panel to put controls in.
    Engine::GameObject& Panel(std::string name, Engine::Transform* parent = nullptr);

    Engine::Button& Button(RoleOf<ButtonRole> role, std::string name, Engine::Transform* parent = nullptr);
    // A rich-text label; with a key it is localised (its phrase written when the view is enabled).
    Engine::RichText& Text(RoleOf<TextRole> role, std::string name, std::string key = {},
                           Engine::Transform* parent = nullptr);
    Engine::Image& Image(RoleOf<ImageRole> role, std::string name, std::string spriteKey = {},
                         Engine::Transform* parent = nullptr);
    Engine::GameObject& Object(RoleOf<ObjectRole> role, std::string name,
                               Engine::Transform* parent = nullptr);
    Engine::Slider& Slider(RoleOf<SliderRole> role, std::string name, Engine::Transform* parent = nullptr);
    Engine::Toggle& Toggle(RoleOf<ToggleRole> role, std::string name, Engine::Transform* parent = nullptr);
    Engine::Animator& Animator(RoleOf<AnimatorRole> role, std::string name,
                               Engine::Transform* parent = nullptr);
    Engine::AnimationSequence& Sequence(RoleOf<SequenceRole> role, std::string name,
                                        Engine::Transform* parent = nullptr);
    Engine::RichDropdown& Dropdown(RoleOf<DropdownRole> role, std::string name,
                                   Engine::Transform* parent = nullptr);
    Engine::RichInputField& TextInput(RoleOf<TextInputRole> role, std::string name,
                                      Engine::Transform* parent = nullptr);
    // A nested view; fill it with a ViewBuilder of its own object.
    StatefulComponent& Inner(RoleOf<InnerComponentRole> role, std::string name,
                             Engine::Transform* parent = nullptr);

    // A container of item views from the pool of `itemKey`, placed under its own child object.
    ContainerView& Container(RoleOf<ContainerRole> role, std::string name, std::string itemKey,
                             Engine::Transform* parent = nullptr);

    // Lists a state; its parents and effects are the state's own. The reference holds until the next
    // state is listed.
    StateReference& State(RoleOf<StateRole> role);
    // The state applied on enable, which then is switched on.
    StateReference& InitialState(RoleOf<StateRole> role);

private:
    Engine::GameObject& Child(std::string name, Engine::Transform* parent);

    Engine::GameObject& root_;
    StatefulComponent& view_;
};

}  // namespace Orvane::StatefulUI

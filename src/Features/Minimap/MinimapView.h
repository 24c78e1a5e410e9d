#pragma once

#include "Core/Boot/SceneProvider.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class RectTransform;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Minimap {

// The minimap of the heads-up display: the map picture that scrolls under the player and the two
// layers of markers over it.
class MinimapView final : public Engine::Component {
public:
    Engine::RectTransform* map = nullptr;
    Engine::Transform* staticElements = nullptr;
    Engine::Transform* elementsRoot = nullptr;
};

// Publishes its sibling MinimapView in the minimap-view bin while its object lives in a started scene.
class MinimapViewProvider final : public Core::SceneProvider<MinimapView> {
public:
    MinimapView* GetData() override { return gameObject().GetComponent<MinimapView>(); }
};

// Builds the minimap inside `root` (the heads-up display's object of role Minimap): a frame that fills
// it, the map picture, and the static and moving marker layers. Returns its view.
MinimapView& BuildMinimapView(Engine::GameObject& root);

// Adds the MinimapView on `object` or below it to the context's minimap-view bin (how the heads-up
// display hands over its minimap when it binds); nullptr, adding nothing, when there is none.
MinimapView* AddMinimapView(Core::GameContext& ctx, Engine::GameObject& object);

}  // namespace Orvane::Features::Minimap

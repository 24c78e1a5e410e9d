#pragma once

#include <string_view>

#include "Core/Boot/SceneProvider.h"
#include "Core/Pools/BaseView.h"
#include "Core/Providers/SingleStaticDataProvider.h"

namespace Orvane::Engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Minimap {

// One marker on the minimap.
class MapElement final : public Core::BaseView {
public:
    Engine::GameObject* go = nullptr;
    Engine::RectTransform* rt = nullptr;
    Engine::Image* icon = nullptr;
    // Copied from the pictogram: the marker turns with its element.
    bool rotate = false;

    // Parked far away and switched off.
    void OnReclaim(Core::GameContext& ctx) override;
};

inline constexpr std::string_view MapElementTemplate = "Minimap/MapElement";
// A small square image.
void BuildMapElement(Engine::GameObject& root);

class MapElementProvider final : public Core::SingleStaticDataProvider<MapElement> {};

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

// Builds the minimap inside `root` (the heads-up display's object of role Minimap): a masked frame that
// fills it, the map picture, and the static and moving marker layers. Returns its view.
MinimapView& BuildMinimapView(Engine::GameObject& root);

// Adds the MinimapView on `object` or below it to the context's minimap-view bin (how the heads-up
// display hands over its minimap when it binds); nullptr, adding nothing, when there is none.
MinimapView* AddMinimapView(Core::GameContext& ctx, Engine::GameObject& object);

}  // namespace Orvane::Features::Minimap

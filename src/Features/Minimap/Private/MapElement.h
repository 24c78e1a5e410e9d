#pragma once

#include <string_view>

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

}  // namespace Orvane::Features::Minimap

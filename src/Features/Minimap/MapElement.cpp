/*
 * Gives map elements their hashes and builds the interface objects of the minimap and its markers.
 * BuildMapElement and BuildMinimapView create the objects in code and store the pointers in the
 * view component, so users of a view need not search for its parts. AddMinimapView then makes a
 * built minimap available through the context's bin.
 */
#include "Features/Minimap/MapElement.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::Minimap {

namespace {
// The game's count of map elements that were given a hash.
struct MapHashes {
    int32_t last = 0;
};

constexpr float MarkerSize = 24.0f;
constexpr float MinimapSize = 320.0f;
const Engine::Color MapColor{0.16f, 0.2f, 0.18f, 0.9f};

// Anchors at opposite corners with no size of its own make the rect as large as its parent.
Engine::RectTransform& Stretched(Engine::GameObject& object) {
    auto* rt = object.AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    return *rt;
}
}  // namespace

int32_t IMapElement::MapHash() const {
    // Zero marks an element without a hash; counting up before the assignment makes the first hash
    // 1, so it is never mistaken for unset.
    if (hash_ == 0)
        hash_ = ++Engine::Runtime::Slot<MapHashes>().last;
    return hash_;
}

int32_t MarkerKey(const IMapElement& element) {
    // The element with hash 3 has its marker under key -3.
    return -element.MapHash();
}

void MapElement::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    gameObject().SetActive(false);
}

void BuildMapElement(Engine::GameObject& root) {
    auto* rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta({MarkerSize, MarkerSize});
    auto* image = root.AddComponent<Engine::Image>();
    auto* view = root.AddComponent<MapElement>();
    view->go = &root;
    view->rt = rt;
    view->icon = image;
}

MinimapView& BuildMinimapView(Engine::GameObject& root) {
    // A root that already has a rect keeps its size; the 320 by 320 default is for one without.
    if (Engine::RectTransform::Of(root) == nullptr)
        root.AddComponent<Engine::RectTransform>()->SetSizeDelta({MinimapSize, MinimapSize});
    Engine::GameObject* frame = Engine::GameObject::Create("Frame", &root.transform());
    Stretched(*frame);
    Engine::GameObject* map = Engine::GameObject::Create("Map", &frame->transform());
    auto* mapRect = map->AddComponent<Engine::RectTransform>();
    // Twice the default minimap size, 640 by 640, whatever the size of the root.
    mapRect->SetSizeDelta({MinimapSize * 2.0f, MinimapSize * 2.0f});
    // The map is positioned by its (0, 0) corner, not by its centre.
    mapRect->SetPivot({0.0f, 0.0f});
    map->AddComponent<Engine::Image>()->color = MapColor;
    // Both marker layers are siblings of the map, not its children, so scrolling the map does not
    // carry the markers along.
    Engine::GameObject* statics = Engine::GameObject::Create("StaticElements", &frame->transform());
    Stretched(*statics);
    Engine::GameObject* moving = Engine::GameObject::Create("Elements", &frame->transform());
    Stretched(*moving);
    auto* view = root.AddComponent<MinimapView>();
    view->map = mapRect;
    view->staticElements = &statics->transform();
    view->elementsRoot = &moving->transform();
    return *view;
}

MinimapView* AddMinimapView(Core::GameContext& ctx, Engine::GameObject& object) {
    MinimapView* view = object.GetComponentInChildren<MinimapView>(true);
    if (view != nullptr)
        Core::Add(ctx.GetBin<MinimapView*>(), view);
    return view;
}

}  // namespace Orvane::Features::Minimap

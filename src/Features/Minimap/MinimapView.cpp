/*
 * Builds the minimap's object tree and publishes its view for the rest of the feature.
 * BuildMinimapView wires the map picture and both marker layers into a MinimapView, and
 * AddMinimapView puts such a view into the context's bin, which is what marker creation waits for.
 */
#include "Features/Minimap/MinimapView.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Features::Minimap {

namespace {
constexpr float MinimapSize = 320.0f;
const Engine::Color MapColor{0.16f, 0.2f, 0.18f, 0.9f};

Engine::RectTransform& Stretched(Engine::GameObject& object) {
    auto* rt = object.AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on opposite corners of the parent, a zero size delta makes the rectangle
    // exactly as large as the parent.
    rt->SetSizeDelta({0.0f, 0.0f});
    return *rt;
}
}  // namespace

MinimapView& BuildMinimapView(Engine::GameObject& root) {
    // A root that already has a rectangle keeps its own size.
    if (Engine::RectTransform::Of(root) == nullptr)
        root.AddComponent<Engine::RectTransform>()->SetSizeDelta({MinimapSize, MinimapSize});
    Engine::GameObject* frame = Engine::GameObject::Create("Frame", &root.transform());
    Stretched(*frame);
    Engine::GameObject* map = Engine::GameObject::Create("Map", &frame->transform());
    auto* mapRect = map->AddComponent<Engine::RectTransform>();
    mapRect->SetSizeDelta({MinimapSize, MinimapSize});
    // MinimapSubsystem moves the map to -m to bring point m to the anchor, which needs the
    // position to be that of the map's lower corner. For m (80, 160) the map goes to (-80, -160).
    mapRect->SetPivot({0.0f, 0.0f});
    map->AddComponent<Engine::Image>()->color = MapColor;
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

/*
 * Builds a marker object, a 24 by 24 image whose MapElement points at its sibling components, and
 * switches it off when it returns to the pool.
 */
#include "Features/Minimap/Private/MapElement.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Features::Minimap {

namespace {
constexpr float MarkerSize = 24.0f;
}  // namespace

void MapElement::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    // It stays off until CreateMapElementCommandRunner::Run activates it for its next element.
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

}  // namespace Orvane::Features::Minimap

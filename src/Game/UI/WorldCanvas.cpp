/*
 * Assembles the world canvas in code and registers that builder under its template name. One root
 * object carries the canvas, its rectangle and the provider, and four stretched children act as
 * parents for the different kinds of view.
 */
#include "Game/UI/WorldCanvas.h"

#include <string>

#include "Engine/Camera/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/UI/Canvas.h"

namespace Orvane::Game::UI {

namespace {
Engine::RectTransform* StretchedRoot(Engine::GameObject& parent, const char* name) {
    auto* rt = Engine::GameObject::Create(name, &parent.transform())->AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's corners, the size counts as a difference from the parent's,
    // so zero means equally large.
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
}
}  // namespace

void BuildWorldCanvas(Engine::GameObject& root) {
    root.SetName("WorldCanvas");
    auto* wc = root.AddComponent<WorldCanvas>();
    wc->rt = root.AddComponent<Engine::RectTransform>();
    wc->rt->SetSizeDelta(
        {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())});
    wc->canvas = root.AddComponent<Engine::Canvas>();
    // Siblings created later are drawn over earlier ones, so the order of these calls is the
    // drawing order.
    wc->worldRoot = StretchedRoot(root, "World");
    wc->uiRoot = StretchedRoot(root, "UI");
    wc->psRoot = StretchedRoot(root, "Particles");
    wc->popUpRoot = StretchedRoot(root, "PopUps");
    root.AddComponent<WorldCanvasProvider>()->wc = wc;
}

void RegisterWorldCanvasTemplate() {
    Engine::Templates::RegisterBuiltIn(std::string(WorldCanvasTemplate), &BuildWorldCanvas);
}

}  // namespace Orvane::Game::UI

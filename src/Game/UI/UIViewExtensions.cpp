/*
 * The window root helpers too long to sit inline in the header, all reaching controls through
 * ViewOf.
 */
#include "Game/UI/UIViewExtensions.h"

#include <utility>

#include "Core/Context/GameContext.h"
#include "StatefulUISupport/IconData.h"

namespace Orvane::Game::UI {

StatefulUI::StatefulComponent& ViewOf(UIView& root) {
    if (root.view == nullptr)
        throw MissingRoleError("The window root carries no stateful view");
    return *root.view;
}

Engine::Button& GetButton(UIView& root, StatefulUI::ButtonRole role, bool withClear) {
    Engine::Button& button = GetButton(root, role);
    // Clearing removes every click listener, whoever added it, so SetButton can be repeated
    // without handlers piling up.
    if (withClear)
        button.onClick.RemoveAllListeners();
    return button;
}

Engine::Button& SetButton(UIView& root, StatefulUI::ButtonRole role, std::function<void()> action) {
    Engine::Button& button = GetButton(root, role, true);
    button.onClick.AddListener(std::move(action));
    return button;
}

void SetImage(UIView& root, StatefulUI::ImageRole role, std::string_view iconKey, Core::GameContext& ctx) {
    // The icon is looked up first; without a sprite ViewOf is never reached, so the current image
    // stays.
    if (const Engine::Sprite* sprite =
            StatefulUISupport::GetIcon(ctx.GetKeyBin<StatefulUISupport::IconData*>(), iconKey))
        ViewOf(root).SetImageByRawRole(role, sprite);
}

}  // namespace Orvane::Game::UI

#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::GameResources {

// The wallet window: every resource the player has discovered, with its picture and amount, in
// designer order.
class ResourcesPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "WalletView";
    static constexpr const char* WindowTemplate = "GameResources/WalletView";
    static constexpr const char* ItemKey = "GameResources/WalletItem";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The window's root template: a Close button and the Items container of wallet rows.
void BuildWalletWindow(Engine::GameObject& root);
// One resource: image Icon and text Value.
void BuildWalletItem(Engine::GameObject& root);

}  // namespace Orvane::Features::GameResources

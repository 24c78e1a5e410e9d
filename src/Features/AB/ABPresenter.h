#pragma once

#include "Features/UI/UIModule.h"
#include "Game/HiddenWindowKeys.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::AB {

// The hidden A/B test window "ABView": every test with its variant, a button that steps a test to its
// next remote letter, and the variant and multiplier of the rewarded-advertisement test.
class ABPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = Game::ABWindowKey;
    static constexpr const char* ItemKey = "AB/ABItem";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// The window's root template: texts First (the advertisement test) and Title, a Close button and the
// Items container of "AB/ABItem" rows.
void BuildABWindow(Engine::GameObject& root);
// One test row: text Title, button ItemAction, states Active and Inactive.
void BuildABItem(Engine::GameObject& root);

}  // namespace Orvane::Features::AB

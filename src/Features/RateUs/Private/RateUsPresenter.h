#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::RateUs {

// Five stars to rate the game; four or fewer turn the window to its feedback form (state Active).
class RateUsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "RateUs";
    static constexpr const char* WindowTemplate = "RateUs/RateUsView";
    static constexpr const char* StarKey = "RateUs/Star";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    bool listening_ = false;
};

void BuildRateUsWindow(Engine::GameObject& root);
// A star: image Icon, button ItemAction.
void BuildRateUsStar(Engine::GameObject& root);

}  // namespace Orvane::Features::RateUs

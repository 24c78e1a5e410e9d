#pragma once

#include <cstdint>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Ads {

// "AdView": the local ad service's stand-in for an ad, a countdown of its seconds left (text Timer).
// Its Close button ends the ad early, without the reward.
class AdPresenter final : public Game::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "AdView";
    static constexpr const char* WindowTemplate = "Ads/AdView";

    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
    // Whole seconds left, rounded up.
    void ShowSecondsLeft(double seconds);

private:
    int32_t shown_ = -1;
};

void BuildAdWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Ads

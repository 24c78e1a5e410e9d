/*
 * Shows the countdown of a locally played ad. BuildAdWindow lays out the window with its timer
 * text and close button, Bind makes that button end the ad at the local service, and
 * ShowSecondsLeft is fed the remaining time and rewrites the text when the whole second changes.
 */
#include "Features/Ads/Private/AdPresenter.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"
#include "Engine/Services/RewardedAds.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Game/UI/Layout.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::Ads {

using StatefulUI::ButtonRole;
using StatefulUI::TextRole;
namespace Looks = Game::UI::WindowLooks;

void AdPresenter::Bind(Core::GameContext& context, Game::UI::UIView& root) {
    BasePresenter::Bind(context, root);
    // A count is never negative, so the first ShowSecondsLeft after a bind writes its text
    // whatever was shown before.
    shown_ = -1;
    if (root.view == nullptr)
        return;
    StatefulUI::ButtonReference* close = root.view->GetButton(ButtonRole::Close);
    if (Engine::Button* button = close != nullptr ? close->Button.Get() : nullptr) {
        // Without this, a second Bind would leave two listeners on the button.
        button->onClick.RemoveAllListeners();
        // The ad's end closes the window.
        button->onClick.AddListener([] { Engine::Services::LocalRewardedAds().Close(); });
    }
}

void AdPresenter::ShowSecondsLeft(double seconds) {
    // 4.2 s shows as 5, and 0 appears only once the time is up.
    const auto whole = static_cast<int32_t>(std::ceil(std::max(0.0, seconds)));
    if (whole == shown_ || view == nullptr || view->view == nullptr)
        return;
    // Set only once a view was found, so a call without one does not count as shown.
    shown_ = whole;
    view->view->SetText(TextRole::Timer, whole);
}

void BuildAdWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = Game::UI::BuildWindowRoot(root);
    Engine::Transform* panel = Game::UI::DimmedPanel(view, {640.0f, 420.0f});
    Engine::TextLabel& title = Game::UI::Label(*panel, "REWARDED AD", 48.0f, Looks::Accent);
    Game::UI::Layout::TopBar(title.gameObject(), 80.0f, 30.0f, 30.0f);
    Engine::RichText& timer = view.Text(TextRole::Timer, "Timer", {}, panel);
    Game::UI::Layout::CentredBox(timer.gameObject(), {200.0f, 140.0f}, {0.0f, 10.0f});
    Game::UI::Style(timer, 120.0f, Looks::Text, true);
    Game::UI::CloseButton(view, panel, "SKIP", 60.0f);
}

}  // namespace Orvane::Features::Ads

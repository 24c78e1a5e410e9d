/*
 * Drives a bar with a caption and a button in two forms: a plain one, whose button has no effect
 * of its own, and a priced one, which runs an unlock action. The priced form stores a price
 * function and watches the player's resources, so each notice runs Refresh to update the button's
 * state and text. The caption's key and argument are kept so that a language change can rebuild
 * the phrase.
 */
#include "Features/Buildings/GatesBarView.h"

#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Buildings {

void GatesBarView::OnGet(Core::GameContext& ctx) {
    ctx_ = &ctx;
    Appear();
}

void GatesBarView::OnReclaim(Core::GameContext&) {
    rrSub.Dispose();
    rrSub = {};
    // Dropping the function releases whatever it captured and turns a later Refresh into a no-op.
    priceCost_ = nullptr;
    Disappear();
}

void GatesBarView::OnDestroy() {
    rrSub.Dispose();
}

void GatesBarView::Caption(std::string_view textKey, std::string_view argument) {
    locKey = std::string(textKey);
    args = std::string(argument);
    if (text != nullptr)
        text->SetText(Buildings::BarPhrase(locKey, args));
}

// The plain form neither sets nor clears the price function and the resource watch; it counts on
// OnReclaim having ended those of an earlier use.
void GatesBarView::Init(std::string_view textKey, std::string_view argument, bool withButton,
                        Core::GameContext& ctx) {
    ctx_ = &ctx;
    Caption(textKey, argument);
    if (btn == nullptr)
        return;
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([] {});
    // Refresh may have left the button disabled when the bar was last used with a price.
    btn->interactable = true;
    btn->gameObject().SetActive(withButton);
}

// The priced form plays no sound itself, unlike the other two bars; the unlock action has to do so
// if one is wanted. An empty action is accepted and makes the click do nothing.
void GatesBarView::Init(std::string_view textKey, std::string_view argument, std::function<void()> unlock,
                        std::function<std::unique_ptr<GameResources::CostList>()> priceCost,
                        Core::GameContext& ctx) {
    ctx_ = &ctx;
    Caption(textKey, argument);
    if (btn != nullptr) {
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([act = std::move(unlock)] {
            if (act)
                act();
        });
        btn->gameObject().SetActive(true);
    }
    // Stored before the watch starts, because Refresh gives up without it.
    priceCost_ = std::move(priceCost);
    rrSub.Dispose();
    rrSub = {};
    rrSub = Buildings::WatchResources(ctx, [this] { Refresh(); });
}

void GatesBarView::Refresh() {
    if (!priceCost_)
        return;
    // Asked for anew on each refresh, so a price that changes between notices is picked up. A null
    // price leaves the button and its text as they were.
    std::unique_ptr<GameResources::CostList> price = priceCost_();
    if (price == nullptr)
        return;
    auto* resources = ctx_->Find<GameResources::ResourcesRepository>();
    if (btn != nullptr)
        btn->interactable = resources != nullptr && resources->IsEnough(*price);
    if (buttonText != nullptr && resources != nullptr)
        buttonText->SetText(
            std::string(GameResources::ToColoredCost(*price, *resources, false, false).View()));
    // The last step, since both the affordability test and the text read the list.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
}

void GatesBarView::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (text != nullptr)
        text->SetText(Buildings::BarPhrase(locKey, args));
}

void BuildGatesBarView(Engine::GameObject& root) {
    auto* bar = root.AddComponent<GatesBarView>();
    Buildings::AddBarPanel(root, "GatesBarView", {220.0f, 76.0f}, {0.0f, 0.0f});
    bar->rt = root.GetComponent<Engine::RectTransform>();
    bar->text = Buildings::AddBarCaption(root, "Text", {210.0f, 28.0f}, {0.0f, 20.0f}, 20.0f);
    bar->btn = Buildings::AddBarButton(root, "Button", {190.0f, 34.0f}, {0.0f, -16.0f});
    // Hangs under the button, so the plain form hides it together with the button when withButton
    // is false.
    bar->buttonText =
        Buildings::AddBarCaption(bar->btn->gameObject(), "ButtonText", {182.0f, 30.0f}, {0.0f, 0.0f}, 20.0f);
}

}  // namespace Orvane::Features::Buildings

/*
 * Shows a locked building's price and lets a click buy it. Init stores the model and watches the
 * player's resources; each notice runs Refresh, which asks the model for its price, recolours the
 * text and rebinds the button. OnReclaim cuts the bar off from both model and resources before it
 * is used again.
 */
#include "Features/Buildings/BuildingUnlockBar.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Buildings {

void BuildingUnlockBar::OnGet(Core::GameContext& ctx) {
    ctx_ = &ctx;
    Appear();
}

void BuildingUnlockBar::OnReclaim(Core::GameContext&) {
    Disappear();
    sub.Dispose();
    sub = {};
    // With no model Refresh returns at once, and clearing the button drops the listener that holds
    // the old model's address.
    model_ = nullptr;
    if (btn != nullptr)
        btn->onClick.RemoveAllListeners();
}

void BuildingUnlockBar::OnDestroy() {
    sub.Dispose();
}

void BuildingUnlockBar::Init(IUnlockableBuildingModel& model, std::string_view caption,
                             Core::GameContext& ctx) {
    ctx_ = &ctx;
    model_ = &model;
    textKey = std::string(caption);
    if (text != nullptr)
        text->SetText(BarPhrase(textKey));
    // The watch comes last because Refresh reads model_ and ctx_. The old one is ended first, so a
    // second Init does not leave two running.
    sub.Dispose();
    sub = {};
    sub = WatchResources(ctx, [this] { Refresh(); });
}

void BuildingUnlockBar::Refresh() {
    if (model_ == nullptr)
        return;
    // Refresh runs many times in the life of one bar; without clearing, each run would add a
    // listener and one click would try to unlock several times.
    if (btn != nullptr)
        btn->onClick.RemoveAllListeners();
    std::unique_ptr<GameResources::CostList> price = model_->GetUnlockCost();
    auto* resources = ctx_->Find<GameResources::ResourcesRepository>();
    // Without a price or a repository the cost text keeps its last value.
    if (cost != nullptr && price != nullptr && resources != nullptr)
        cost->SetText(std::string(GameResources::ToColoredCost(*price, *resources, false, false).View()));
    // The list belongs to this call and goes back to the pool only after the text has been built
    // from it.
    if (price != nullptr)
        Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
    // The listener copies both pointers, so a click does not go through the bar; the model must
    // live until the listener is removed.
    if (btn != nullptr)
        btn->onClick.AddListener([model = model_, context = ctx_] {
            model->TryUnlock(*context, true);
            Game::PlaySoundCommand sound;
            sound.key = "UI_Close";
            Core::Execute(*context, sound);
        });
}

void BuildingUnlockBar::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (text != nullptr)
        text->SetText(BarPhrase(textKey));
}

void BuildBuildingUnlockBar(Engine::GameObject& root) {
    auto* bar = root.AddComponent<BuildingUnlockBar>();
    AddBarPanel(root, "BuildingUnlockBar", {200.0f, 76.0f}, {0.0f, 0.0f});
    bar->rt = root.GetComponent<Engine::RectTransform>();
    bar->text = AddBarCaption(root, "Text", {190.0f, 28.0f}, {0.0f, 20.0f}, 20.0f);
    bar->btn = AddBarButton(root, "Button", {180.0f, 34.0f}, {0.0f, -16.0f});
    // The price is a child of the button, so btn has to exist by now.
    bar->cost = AddBarCaption(bar->btn->gameObject(), "Cost", {172.0f, 30.0f}, {0.0f, 0.0f}, 20.0f);
}

}  // namespace Orvane::Features::Buildings

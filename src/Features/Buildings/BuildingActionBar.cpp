/*
 * Fills a pooled caption-and-button bar and keeps it listed in the context's bin while in use.
 * Init sets the scale, caption, click and starting point, then publishes the bar; from there
 * BuildingActionBarSubsystem shifts targetPosition. OnReclaim takes the bar out of the bin again.
 */
#include "Features/Buildings/BuildingActionBar.h"

#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Buildings {

void BuildingActionBar::OnGet(Core::GameContext&) {
    Appear();
}

void BuildingActionBar::OnReclaim(Core::GameContext& ctx) {
    Disappear();
    Core::Remove(ctx.GetBin<BuildingActionBar*>(), this);
}

void BuildingActionBar::Init(std::function<void()> action, std::string_view textKey, Core::GameContext& ctx,
                             Engine::Vector3 scale) {
    // The test is on the squared length: (0.001, 0, 0) gives 1e-6 and is kept, while (0, 0, 0)
    // becomes (1, 1, 1).
    initialScale = glm::dot(scale, scale) < 1e-10f ? Engine::Vector3(1.0f) : scale;
    locKey = std::string(textKey);
    if (text != nullptr)
        text->SetText(BarPhrase(locKey));
    if (btn != nullptr) {
        // Init may run again on a filled bar; without this one click would run the old action as
        // well as the new.
        btn->onClick.RemoveAllListeners();
        // The context is held by address, so it must outlive the listener.
        btn->onClick.AddListener([act = std::move(action), context = &ctx] {
            if (act)
                act();
            Game::PlaySoundCommand sound;
            sound.key = "UI_Close";
            Core::Execute(*context, sound);
        });
    }
    // Restarts at the anchor, so a point pushed aside in earlier use does not carry over.
    targetPosition = OriginalPosition();
    // Once, however often it is filled: its reclaim takes it out once.
    Core::Bin<BuildingActionBar*>& bars = ctx.GetBin<BuildingActionBar*>();
    if (Core::IndexOf(bars, this) < 0)
        Core::Add(bars, this);
}

void BuildingActionBar::OnLocaleChanged(const Engine::LocaleInfo&) {
    if (text != nullptr)
        text->SetText(BarPhrase(locKey));
}

void BuildBuildingActionBar(Engine::GameObject& root) {
    auto* bar = root.AddComponent<BuildingActionBar>();
    AddBarPanel(root, "BuildingActionBar", {180.0f, 48.0f}, {0.0f, 0.0f});
    bar->rt = root.GetComponent<Engine::RectTransform>();
    bar->btn = AddBarButton(root, "Button", {172.0f, 40.0f}, {0.0f, 0.0f});
    // The caption hangs under the button, so btn has to be assigned first.
    bar->text = AddBarCaption(bar->btn->gameObject(), "Text", {164.0f, 36.0f}, {0.0f, 0.0f}, 22.0f);
}

}  // namespace Orvane::Features::Buildings

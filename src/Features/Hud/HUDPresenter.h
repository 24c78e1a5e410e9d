#pragma once

#include <array>
#include <memory>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Subscription.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Hud/HUDQuestWidget.h"
#include "Game/UI/OpenInventoryCommand.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::Features::GameResources {
class ResourcesRepository;
}

namespace Orvane::Features::Hud {

// The heads-up display "HUD": opened once at start-up and never closed. It shows the currencies, the
// context actions, the badges and the quest widget, and its buttons open most other windows. A binding
// whose model the game does not have leaves its part of the display as the template has it.
class HUDPresenter final : public Game::UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "HUD";
    static constexpr const char* WindowTemplate = "UI/HUD";
    static constexpr const char* ResourceItemKey = "UI/HUDResource";
    static constexpr const char* QuestItemKey = "UI/HUDQuestToggle";
    // The currency row, in order.
    static constexpr std::array<const char*, 3> ResourceKeys{"Money", "ItemToken", "Hard"};

    GameResources::ResourcesRepository* resourceRepository = nullptr;
    // The quest widget over the game's quest model; the quest feature sets it (see QuestWidgetSource).
    std::unique_ptr<IHUDQuestWidget> questWidget;

    void Bind(Core::GameContext& context, Game::UI::UIView& root) override;
    // The base disposal, then the action bin is emptied of its actions and listeners and the quest
    // widget stops listening.
    void Dispose() override;

    // Opens the inventory when the gun smith is unlocked, else explains why not; uses only the context,
    // so other windows call it too.
    static void OpenInventory(Core::GameContext& ctx);
    void UpdateQuestWidget();

private:
    void BindBadges(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    void BindButtons(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    void BindFeatures(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    void BindCurrencies(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    // The weapon slot shows the equipped weapon's icon; each change of what is equipped arms the character
    // anew and saves.
    void BindWeaponSlot(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    // The special offer's first three rewards and its timer, following the current offer.
    void BindSpecialOffer(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    // The rewarded-ad button: the offer's icon and amount while one is on, and its time as a bar.
    void BindAdButton(Core::GameContext& ctx, StatefulUI::StatefulComponent& display);
    // The view is Active while `shown` holds for the value, Inactive otherwise, from now on; nothing
    // without a view.
    template <class T, class Shown>
    void Follow(StatefulUI::StatefulComponent* view, Core::ISubscribable<T>& value, Shown shown) {
        if (view == nullptr)
            return;
        Engine::Handle<StatefulUI::StatefulComponent> handle(view);
        Subscribe<T>(value, [handle, shown](const T&, const T& now) {
            if (StatefulUI::StatefulComponent* alive = handle.Get())
                alive->SetState(shown(now) ? StatefulUI::StateRole::Active : StatefulUI::StateRole::Inactive);
        });
    }

    HUDActionSlots actions_;
};

// The display's template: the minimap object, the currency row, the context-action slots, the quest,
// mini-quest, special-offer and advertisement widgets, and the buttons with their badges.
void BuildHUDWindow(Engine::GameObject& root);
// One currency: image Icon and text Value.
void BuildHUDResourceItem(Engine::GameObject& root);
// One quest toggle: button ItemAction, states Active and Inactive.
void BuildHUDQuestToggle(Engine::GameObject& root);

// Runs the inventory's opening for whoever asks by command.
class OpenInventorySubsystem final : public Core::CommandRunnerSubsystem<Game::UI::OpenInventoryCommand> {
public:
    void Run(Game::UI::OpenInventoryCommand, Core::GameContext& ctx) override {
        HUDPresenter::OpenInventory(ctx);
    }
};

}  // namespace Orvane::Features::Hud

#pragma once

#include <array>
#include <string>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Companions {

class CompanionModel;

// The crew window: the currencies, the three crew slots (bought here), every companion sorted by rarity,
// and the preview of the equipped crew.
class CompanionsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Companions";
    static constexpr const char* WindowTemplate = "Companions/CompanionsView";
    static constexpr const char* CompanionItemKey = "Companions/CompanionItem";
    static constexpr const char* SlotItemKey = "Companions/CompanionSlot";
    static constexpr const char* ResourceItemKey = "Companions/CompanionResource";
    static constexpr const char* StarKey = "Companions/CompanionStar";

    void Bind(Core::GameContext& ctx, UI::UIView& root) override;
};

// The card of one companion: rarity, level, damage and attack rate, duplicates toward the next evolution,
// and the unlock, level-up, evolution, equip and unequip buttons. A locked companion shows locked.
class CompanionPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Companion";
    static constexpr const char* WindowTemplate = "Companions/CompanionView";
    static constexpr const char* BusinessStatKey = "Companions/CompanionBusinessStat";

    CompanionModel* model = nullptr;
    // The sprites of the business-stat lines, by position.
    std::array<std::string, 2> icons{"Time", "Money"};

    CompanionPresenter& OpenWithParams(CompanionModel& companion) {
        model = &companion;
        return *this;
    }
    void Bind(Core::GameContext& ctx, UI::UIView& root) override;
    // The base close, then the crew's markers are told to look again.
    void Close(Core::GameContext& ctx) override;

private:
    void Refresh(Core::GameContext& ctx);
};

void BuildCompanionsWindow(Engine::GameObject& root);
void BuildCompanionWindow(Engine::GameObject& root);
// A companion of the list (and of an occupied slot): Background, Icon, Title, Level, Stars, Mention,
// ItemAction; states Active (unlocked) and Inactive.
void BuildCompanionItem(Engine::GameObject& root);
// A crew slot: SlotIcon, Item (a companion), Upgrade with UpgradeCost, Mention; states Equipped, Default,
// Inactive (locked).
void BuildCompanionSlot(Engine::GameObject& root);
void BuildCompanionResource(Engine::GameObject& root);
void BuildCompanionStar(Engine::GameObject& root);
void BuildCompanionBusinessStat(Engine::GameObject& root);

}  // namespace Orvane::Features::Companions

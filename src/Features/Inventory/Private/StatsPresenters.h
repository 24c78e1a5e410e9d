#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/UIModule.h"

namespace Orvane::Core {
class Stat;
}

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Game::UI {
class StatsConfig;
}

namespace Orvane::Features::Inventory {

// The player's stats, one row each with icon, name and value; a row opens its breakdown.
class StatsPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "Stats";
    static constexpr const char* WindowTemplate = "Inventory/StatsView";
    static constexpr const char* RowKey = "Inventory/StatRow";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    static bool IsVisible(const Core::Stat& stat, const UI::StatsConfig* configs);
    static int32_t GetOrder(int32_t statType);
};

// How one stat's value is built: its base, the flat additions, the additive percentages by modifier
// order and the multiplicators, each group with its total, and the overall formula.
class StatInfoPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "StatInfoView";
    static constexpr const char* WindowTemplate = "Inventory/StatInfoView";

    Core::Stat* stat = nullptr;

    void SetData(Core::Stat* shown) { stat = shown; }
    void Bind(Core::GameContext& context, UI::UIView& root) override;
    // The breakdown in two columns: names on the left, amounts on the right.
    static void Calculate(Core::Stat& stat, std::string& left, std::string& right);
};

void BuildStatsWindow(Engine::GameObject& root);
// A stat row: image Icon, texts Description and Value, button ItemAction.
void BuildStatRow(Engine::GameObject& root);
void BuildStatInfoWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::Inventory

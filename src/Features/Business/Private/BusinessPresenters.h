#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Business {

class BusinessModel;

// A window over one business, handed to it as the window opens.
class BusinessWindow : public UI::BasePresenter {
public:
    BusinessModel* model = nullptr;

    BusinessWindow& OpenWithParams(BusinessModel& shown) {
        model = &shown;
        return *this;
    }
    void SetData(BusinessModel& shown) { OpenWithParams(shown); }
};

// The "Business" window of a timed business: its level, the player's apples and money, what a batch
// consumes and produces, the upgrade price, the running batch and the manager.
class BusinessPresenter final : public BusinessWindow {
public:
    static constexpr const char* WindowKey = "Business";
    static constexpr const char* WindowTemplate = "Business/BusinessView";
    static constexpr const char* ResourceItemKey = "Business/BusinessResource";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

private:
    void UpdateLevel(int32_t level);
    void Refresh();
    void UpdateProgress(int64_t remainingSeconds);
    void SetManagerState(bool hasManager);
};

// The "SelectManager" window: the player's companions, each assigned as the business's manager or
// let go, and the manager now assigned.
class BusinessSelectManagerPresenter final : public BusinessWindow {
public:
    static constexpr const char* WindowKey = "SelectManager";
    static constexpr const char* WindowTemplate = "Business/SelectManagerView";
    static constexpr const char* CompanionItemKey = "Business/ManagerItem";

    void Bind(Core::GameContext& context, UI::UIView& root) override;
};

// Title, Close; Resources, Consumption and Production of resource items; Upgrade (with UpgradeCost),
// Produce, Collect; Progress and Timer; the inner Manager (Equip, Icon, Background, Title, Level;
// states Equipped and Default); window states Default, InUse, CanCollect and Automated.
void BuildBusinessWindow(Engine::GameObject& root);
// Image Icon and text Value.
void BuildBusinessResource(Engine::GameObject& root);
// Close, the Inventory container of companions, and the inner Manager as a companion item.
void BuildSelectManagerWindow(Engine::GameObject& root);
// Images Icon, Background and Rarity; texts Title, Level, Production and Duration; buttons Equip and
// Unequip; states Equipped and Default.
void BuildManagerItem(Engine::GameObject& root);

}  // namespace Orvane::Features::Business

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Items/IRecycleWindow.h"
#include "Game/Rarity.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
class Transform;
}
namespace Orvane::StatefulUI {
class ViewBuilder;
}
namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::UI {

// One outcome of a roll: its rarity and its chance in percent.
struct ProbabilityData {
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    float chance = 0.0f;
};

// The chances of a roll at its current level and, unless it is at its last, the next.
struct ChancesData {
    bool isMax = false;
    int32_t level = 0;
    int32_t nextLevel = 0;
    std::vector<ProbabilityData> data;
    // None: no next-level column.
    std::optional<std::vector<ProbabilityData>> nextLevelData;
};

// Confirms resetting (`destroyAfter` false) or recycling items and shows what the player gets back. Only
// the items that qualify are refunded, reset and, when recycling, removed: an equipped item is never
// removed, so its slot never names an item that is gone.
class RecyclePresenter final : public BasePresenter, public Items::IRecycleWindow {
public:
    static constexpr const char* WindowKey = "Recycle";
    static constexpr const char* WindowTemplate = "UI/Recycle";
    static constexpr const char* ItemKey = "UI/RecycleItem";

    std::vector<Items::ItemModel*> itemModels;
    bool anyItemUpgraded = false;
    bool destroyAfter = false;

    void SetData(std::vector<Items::ItemModel*> items, bool destroy) override {
        itemModels = std::move(items);
        destroyAfter = destroy;
    }
    bool Qualifies(const Items::ItemModel& item) const;
    void Bind(Core::GameContext& context, UIView& root) override;
    // Refunds the qualifying items, resets them and, when recycling, removes them; then closes.
    void Confirm(Core::GameContext& context);
};

// The rarity chances of a roll at its current and next level.
class ChancesPresenter final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "ChancesView";
    static constexpr const char* WindowTemplate = "UI/ChancesView";
    static constexpr const char* ItemKey = "UI/ChancesItem";

    ChancesData data;

    ChancesPresenter& SetData(ChancesData newData) {
        data = std::move(newData);
        return *this;
    }
    void Bind(Core::GameContext& context, UIView& root) override;
};

// The death screen: its one button closes it.
class WastedPresenter final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "Wasted";
    static constexpr const char* WindowTemplate = "UI/Wasted";

    void Bind(Core::GameContext& context, UIView& root) override;
};

// A screen with a continue button that closes it.
class CloseScreenPresenter final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "CloseScreen";
    static constexpr const char* WindowTemplate = "UI/CloseScreen";

    std::string transitionNode;

    void Bind(Core::GameContext& context, UIView& root) override;
};

// A window about an item's resources: Close buttons close it with the close sound, Recycle without.
class ReturnResourcesPresenter final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "ReturnResources";
    static constexpr const char* WindowTemplate = "UI/ReturnResources";

    Items::ItemModel* model = nullptr;

    void SetModel(Items::ItemModel* item) { model = item; }
    void Bind(Core::GameContext& context, UIView& root) override;
};

// "Recycle": Resources container, Recycle and Close buttons; states Active (recycling) and Recycle
// (resetting) name the action, Visible and Invisible show or hide the refund.
void BuildRecycleWindow(Engine::GameObject& root);
// One refund entry: Background, Icon, Amount; state Default.
void BuildRecycleItem(Engine::GameObject& root);
// "ChancesView": Level and NextLevel texts, the Items container of chance rows, a Close button.
void BuildChancesWindow(Engine::GameObject& root);
// One chance row: Background, Icon, Title, Value, NextValue and UpgradeCost.
void BuildChancesItem(Engine::GameObject& root);
// "Wasted": a title and the ItemAction button.
void BuildWastedWindow(Engine::GameObject& root);
// What every death screen shows: the red veil over the world with "WASTED" on it; gives the veil, which
// the screen's buttons go on.
Engine::Transform& BuildDeathScreen(StatefulUI::ViewBuilder& view);
// The close screen: a Continue button.
void BuildCloseScreenWindow(Engine::GameObject& root);
// The return-resources window: Recycle and Close buttons.
void BuildReturnResourcesWindow(Engine::GameObject& root);

}  // namespace Orvane::Features::UI

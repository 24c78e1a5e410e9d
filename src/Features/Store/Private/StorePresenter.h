#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::Store {

class CrystalModel;
class StoreResourceModel;

// The store window: the player's currencies at the top, then the packs in sections (money, item and
// companion tokens while they earn, gems).
class StorePresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "StoreView";
    static constexpr const char* WindowTemplate = "Store/StoreView";
    static constexpr const char* CounterKey = "Store/StoreCounter";
    static constexpr const char* SectionKey = "Store/StoreSection";
    static constexpr const char* TileKey = "Store/StorePackTile";

    void Bind(Core::GameContext& context, UI::UIView& root) override;

    void UpdateView(StatefulUI::StatefulComponent& element, std::string_view resourceKey,
                    Core::GameContext& ctx);
    void SetUpResourceView(StatefulUI::StatefulComponent& element, StoreResourceModel& pack,
                           Core::GameContext& ctx);
    void SetUpCrystalView(StatefulUI::StatefulComponent& element, CrystalModel& pack, Core::GameContext& ctx);
};

// The window: caption, Close button, the Resources row of counters, the Items column of sections and
// the loot case tiles FirstStat and SecondStat.
void BuildStoreWindow(Engine::GameObject& root);
// A currency counter: image Icon, text Value.
void BuildStoreCounter(Engine::GameObject& root);
// A section: text Title and its own Items row of pack tiles.
void BuildStoreSection(Engine::GameObject& root);
void BuildStorePackTile(Engine::GameObject& root);

}  // namespace Orvane::Features::Store

#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::GunSmith {

class GunSmithModel;

// The gun smith's counter "GunSmithView": its tier and weapon road map, the upgrade price, the roll level
// with its experience bar, the prices of one and of ten rolls, the time left in the day and the rarity
// chances. The model does the work; the window draws it and forwards taps.
class GunSmithPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "GunSmithView";
    static constexpr const char* WindowTemplate = "GunSmith/GunSmithView";
    static constexpr const char* ItemKey = "GunSmith/GunSmithRoadMapItem";

    // The smith shown; the game's own when nobody handed one (the console's "open").
    GunSmithModel* model = nullptr;

    GunSmithPresenter& SetData(GunSmithModel* smith) {
        model = smith;
        return *this;
    }
    void Bind(Core::GameContext& context, UI::UIView& root) override;

    // The rarity chances of the current roll level and, below the roll cap, the next.
    void OpenChances(Core::GameContext& context);

private:
    void UpdateRollCosts(StatefulUI::StatefulComponent& view, Core::GameContext& context);
    void UpdateUpgrade(StatefulUI::StatefulComponent& view, Core::GameContext& context);
    void UpdateExp(StatefulUI::StatefulComponent& view, int32_t exp, int32_t required);
    void ShowRoadMap(StatefulUI::StatefulComponent& view, Core::GameContext& context, int32_t level);
};

// The window: title, Close, the road-map strip (Items), tier and upgrade, the roll level with its bar,
// the two roll buttons with their prices, the timer and the Info button.
void BuildGunSmithWindow(Engine::GameObject& root);
// One road-map cell: Background, Icon, Level and Title, its FadeGroup; states Active and Inactive.
void BuildGunSmithRoadMapItem(Engine::GameObject& root);

}  // namespace Orvane::Features::GunSmith

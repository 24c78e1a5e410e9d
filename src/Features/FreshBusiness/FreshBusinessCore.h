#pragma once

#include <string>
#include <string_view>

#include "Features/Buildings/BuildingCore.h"

namespace Orvane::Features::Buildings {
class BuildingActionBar;
}
namespace Orvane::Features::Gates {
class GatesBarView;
}

namespace Orvane::Features::FreshBusiness {

class FreshBusinessModel;

// The window of one business; it takes the business's model as it opens.
inline constexpr std::string_view FreshBusinessViewKey = "FreshBusinessView";

// The building of one production business. While it is locked and on screen it carries the unlock bar
// that buys it; once owned, the player standing in it is offered the business action and the action bar,
// both of which open the business window.
class FreshBusinessCore final : public Buildings::BuildingCore {
public:
    std::string key;
    FreshBusinessModel* model = nullptr;
    // While the player stands in the owned business.
    Buildings::BuildingActionBar* buildingBar = nullptr;
    // The unlock bar, while locked and on screen.
    Gates::GatesBarView* gatesBar = nullptr;

    void Init(Core::GameContext& context) override;
    // Takes the unlock bar away once the business is bought.
    void OnStateChange(bool old, bool unlocked, Core::GameContext& context) override;
    void OnActionZoneEnter(Core::GameContext& context) override;
    void OnActionZoneExit(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    bool IsLocked() const override { return !IsUnlocked(); }
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    void OnScreen(Core::GameContext& context) override { SetBarState(true, context); }
    void OffScreen(Core::GameContext& context) override { SetBarState(false, context); }
    std::string BuildingKey() const override { return key; }

    // Shows the unlock bar while `isVisible` and locked; takes it away otherwise.
    void SetBarState(bool isVisible, Core::GameContext& context);

private:
    void RemoveUnlockBar(Core::GameContext& context);
    void RemoveActionBar(Core::GameContext& context);
};

}  // namespace Orvane::Features::FreshBusiness

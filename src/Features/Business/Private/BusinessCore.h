#pragma once

#include <string>

#include "Features/Buildings/BuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::UI {
class BusinessBarView;
}

namespace Orvane::Features::Business {

class BusinessModel;

// The building of one timed business, published in the key bin of BusinessCore by the hash of its key.
// It dresses by the business's opened flag and offers the business action while the player stands in it.
// Marked on the minimap.
class BusinessCore final : public Buildings::BuildingCore, public Minimap::IMapElement {
public:
    std::string businessKey;
    BusinessModel* model = nullptr;
    // The bar over the building while it is on screen and open; it keeps its template's look.
    UI::BusinessBarView* businessBar = nullptr;

    void SetModel(BusinessModel* businessModel) { model = businessModel; }

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    bool IsLocked() const override { return !IsUnlocked(); }
    // Opens the business's window on its model; leaving closes it.
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    // An open business shows its bar 2 units over the building while on screen; a locked one has none.
    void OnScreen(Core::GameContext& context) override;
    // The bar goes back to its pool.
    void OffScreen(Core::GameContext& context) override;
    // The dressing, and the bar at once for a business opened while its building is on screen.
    void OnStateChange(bool old, bool unlocked, Core::GameContext& context) override;
    std::string BuildingKey() const override { return businessKey; }

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }
};

}  // namespace Orvane::Features::Business

#pragma once

#include <string>

#include "Features/Buildings/BarredBuildingCore.h"

namespace Orvane::Features::House {

class HouseModel;

// The house in the city: the renovation's unlock bar while it is offered and not renovated, the "HOUSE"
// action bar and the HUD action that open the house window once it is. The game places the building but
// binds no core to it, so as shipped it stays out of play.
class HouseCore final : public Buildings::BarredBuildingCore {
public:
    HouseModel* model = nullptr;
    // Where the player would come back; nothing reads it.
    Engine::Transform* respawn = nullptr;

    void SetModel(HouseModel& houseModel) { model = &houseModel; }

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    std::string BuildingKey() const override;

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "HOUSE"; }
    const char* UnlockCaption() const override { return "HOUSE_UNLOCK"; }
};

}  // namespace Orvane::Features::House

#pragma once

#include "Features/Buildings/BarredBuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Features::GunStore {

class GunStoreModel;

// The gun store in the city with its minimap marker: once open, the "GUN_STORE" action bar and the HUD
// action that open the gun store window with its model. Nothing makes it available while locked, so its
// unlock bar never shows.
class GunStoreCore final : public Buildings::BarredBuildingCore, public Minimap::IMapElement {
public:
    GunStoreModel* model = nullptr;

    void SetModel(GunStoreModel* newModel) { model = newModel; }
    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    std::string BuildingKey() const override { return "gun_store"; }

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "GUN_STORE"; }
    const char* UnlockCaption() const override { return "GUN_STORE_UNLOCK"; }
};

}  // namespace Orvane::Features::GunStore

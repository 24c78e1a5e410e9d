#pragma once

#include "Features/Buildings/BarredBuildingCore.h"

namespace Orvane::Features::ItemsMerge {

class ItemsMergeModel;

// The merge building in the city: its unlock bar ("Money" 200) once it is offered, then the "MERGE"
// action bar and the HUD action that open the merge window.
class ItemsMergeCore final : public Buildings::BarredBuildingCore {
public:
    ItemsMergeModel* model = nullptr;

    void SetModel(ItemsMergeModel* newModel) { model = newModel; }
    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    std::string BuildingKey() const override { return "items_merge"; }

protected:
    Buildings::IUnlockableBuildingModel& UnlockModel() override;
    bool IsAvailable() const override;
    const char* ActionCaption() const override { return "MERGE"; }
    const char* UnlockCaption() const override { return "MERGE_UNLOCK"; }
};

}  // namespace Orvane::Features::ItemsMerge

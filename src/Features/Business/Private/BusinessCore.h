#pragma once

#include <string>

#include "Features/Buildings/BuildingCore.h"

namespace Orvane::Features::Business {

class BusinessModel;

// The building of one timed business, published in the key bin of BusinessCore by the hash of its key.
// It dresses by the business's opened flag and offers the business action while the player stands in it.
class BusinessCore final : public Buildings::BuildingCore {
public:
    std::string businessKey;
    BusinessModel* model = nullptr;

    void SetModel(BusinessModel* businessModel) { model = businessModel; }

    void Init(Core::GameContext& context) override;
    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    bool IsLocked() const override { return !IsUnlocked(); }
    // Opens the business's window on its model; leaving closes it.
    void OnBuildingEnter(Core::GameContext& context) override;
    void OnBuildingExit(Core::GameContext& context) override;
    // A timed business has no bar while locked.
    void OnScreen(Core::GameContext&) override {}
    void OffScreen(Core::GameContext&) override {}
    std::string BuildingKey() const override { return businessKey; }
};

}  // namespace Orvane::Features::Business

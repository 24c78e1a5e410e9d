#pragma once

#include <string>
#include <string_view>

#include "Core/Context/Subscription.h"
#include "Features/Buildings/BuildingCore.h"
#include "Features/Minimap/IMapElement.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::Buildings {
class GatesBarView;
}

namespace Orvane::Features::FreshBusiness {
class FreshBusinessBar;
}

namespace Orvane::Features::Gates {

class GatesModel;

// The building of one district gate, never entered. While its gate is closed it keeps its obstacle across
// the street, its minimap marker and, while on screen, its lock bar; a gate that opens drops all three.
// The gate creation publishes it in the bin of BuildingCore only after Init, which IsUnlocked needs.
class GatesCore final : public Buildings::BuildingCore, public Minimap::IMapElement {
public:
    Engine::GameObject* obstacle = nullptr;
    Engine::GameObject* instantDisableOnOpen = nullptr;  // optional
    GatesModel* gatesModel = nullptr;
    Core::Subscription<bool> subscription;
    Buildings::GatesBarView* gatesBar = nullptr;  // nothing sets it
    FreshBusiness::FreshBusinessBar* freshBar = nullptr;

    // Its own form: the base Init (dressing, HUD action) is not run for a gate.
    void Init(GatesModel& model, Core::GameContext& context);

    Core::DataVar<bool>& GetState() override;
    bool IsUnlocked() const override;
    bool IsLocked() const override { return !IsUnlocked(); }
    void OnBuildingEnter(Core::GameContext&) override {}
    void OnBuildingExit(Core::GameContext&) override {}
    // The lock bar, two units above the gate, while the gate is closed.
    void OnScreen(Core::GameContext& context) override;
    void OffScreen(Core::GameContext& context) override;
    void RemoveBar(Core::GameContext& context);
    // The obstacle stands while `open` is false.
    void UpdateState(bool open);
    std::string BuildingKey() const override;

    bool IsPlayer() const override { return false; }
    Engine::Vector3 Position() const override { return pos; }
    Engine::Quaternion Rotation() const override { return rot; }

protected:
    void OnDestroy() override;

private:
    void OnOpened(bool old, bool open);
};

// Queues one camera focus, titled "GATE_UNLOCK", on each core of gate `key`.
void FocusOnGate(Core::GameContext& ctx, std::string_view key);

}  // namespace Orvane::Features::Gates

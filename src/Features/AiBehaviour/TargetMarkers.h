#pragma once

#include <string_view>
#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/BaseBin.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Features/Character/ITarget.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::AiBehaviour {

// The ring under a unit the player's aim has locked on.
class EnemyTargetView final : public Engine::Component, public Core::IPoolable {
public:
    static constexpr float ParkedCoordinate = 9999.0f;

    Engine::Transform* tr = nullptr;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext&) override {}
    // Parked far away.
    void OnReclaim(Core::GameContext&) override;
    void Dispose() override;
};

class EnemyTargetViewProvider final : public Core::SingleStaticDataProvider<EnemyTargetView> {};

inline constexpr std::string_view EnemyTargetViewTemplate = "Views/EnemyTargetView";
void BuildEnemyTargetView(Engine::GameObject& root);

// One marker per target of the player's aim, in the targets' order in the game's bin of EnemyTargetView,
// each frame under its target's body.
class PlayerTargetSubsystem final : public Core::Subsystem<Character::ITarget*>,
                                    public Core::IOnBinAddElem<Character::ITarget*>,
                                    public Core::IOnBinRemoveElem<Character::ITarget*>,
                                    public Core::IUpdate {
public:
    void OnBinAddElem(Character::ITarget* const& target) override;
    void OnBinRemoveElem(Character::ITarget* const& target, int32_t idx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

private:
    Core::Bin<EnemyTargetView*>& Markers() const { return gameContext->GetBin<EnemyTargetView*>(); }
};

}  // namespace Orvane::Features::AiBehaviour

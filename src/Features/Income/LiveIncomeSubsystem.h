#pragma once

#include <cstdint>

#include "Core/Commands/Lifecycle.h"
#include "Core/Context/IDisposable.h"
#include "Features/Simulation/SimulationSubsystem.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Core {
template <class TValue>
class KeyBin;
}

namespace Orvane::Features::Enemies {
class EnemySpawnModel;
}
namespace Orvane::Features::FreshBusiness {
class FreshBusinessModel;
}
namespace Orvane::Features::GameResources {
class ResourcesRepository;
}
namespace Orvane::Features::Inventory {
class PlayerModel;
}

namespace Orvane::Features::Income {

// Every frame, from the player's current stats: how fast each enemy spawner could be farmed, how hard
// it is for the player, and from that the income per second of "Money", of every production business's
// output and of "ItemToken", written into the resources' saved gps (the store, the ads and the loot
// cases price by it). Named "SimulationSubsystem" in designer data; it publishes itself as the game's
// SimulationSubsystem.
class LiveIncomeSubsystem final : public Simulation::SimulationSubsystem,
                                  public Core::IAwake,
                                  public Core::IUpdate,
                                  public Core::IDisposable {
public:
    // Spawner travel: seconds at Speed 1 from one group to the next.
    static constexpr double TravelDistance = 2800.0;
    // What one levelled gun store adds to the "ItemToken" rate.
    static constexpr double GunStoreTokenGps = 0.083;

    Core::KeyBin<FreshBusiness::FreshBusinessModel*>* businesses = nullptr;
    GameResources::ResourcesRepository* resourcesRepository = nullptr;
    Inventory::PlayerModel* player = nullptr;
    Core::KeyBin<Enemies::EnemySpawnModel*>* enemyModels = nullptr;
    bool inited = false;

    // "balanceIterationsRemaining" (optional, 0).
    void ReadData(const Engine::AssetNode& node);

    void OnAwake(Core::GameContext& gameContext) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;

    void Tick();
    // Once, at the first tick. Only the bot starts the item drops' timers afresh: the live game keeps
    // the saved ones.
    void Init();
    // The farming estimate of every spawner the player may farm now.
    void ProcessPve();
    // Rates the spawner and tells whether the player outlasts its group.
    bool CheckCanWin(Enemies::EnemySpawnModel& spawner);
    // Writes the saved rates. "Money" and "ItemToken" only ever rise; a rate that is not finite is
    // never written.
    void UpdateGps();

private:
    double Stat(int32_t type) const;
};

}  // namespace Orvane::Features::Income

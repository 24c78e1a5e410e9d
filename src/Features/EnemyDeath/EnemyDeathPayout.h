#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"
#include "Features/Enemies/EnemyCommands.h"
#include "Features/GameResources/ResourceData.h"
#include "Game/IReward.h"

namespace Orvane::Features::EnemyDeath {

// The quest trigger of any kill.
inline constexpr int32_t AnyKillTrigger = 228;

// A player character's chances at a kill, in percent: an aid kit, then a jackpot.
struct CharacterRolls {
    double aidKit = 0.0;
    double jackpot = 0.0;
};

// A kill's own drops: each drop of the spawner times the drop bonus and the debug multiplier (at least
// 1), then for each character an aid kit and a jackpot roll. A jackpot pays a hundred times the spawner's
// first money drop, unbonused, in 30 piles; a spawner without a money drop has no jackpot.
void AddKillRewards(Game::RewardList& rewards, std::span<const GameResources::ResourceData> drop,
                    double bonus, int32_t resMult, std::span<const CharacterRolls> characters,
                    const std::function<float()>& draw);

// Pays every kill: an enemy of a city spawner drops its spawner's drops with the bonuses, aid kits,
// jackpots, special drops and the item sources', and reports the kill to quests and to the minute's
// counters; an enemy of a mission gets its special drops applied at once. Every kill sends the any-kill
// trigger.
class EnemyDeathSubsystem final : public Core::Subsystem<>,
                                  public Core::IAwake,
                                  public Core::IDisposable,
                                  public Enemies::IEnemyDeathListener {
public:
    void OnAwake(Core::GameContext& context) override;
    void Dispose() override;
    void OnEnemyDied(Core::GameContext& ctx, Enemies::EnemyCore& enemy, Enemies::IEnemySpawn* spawn,
                     const std::string& spawnKey, const Engine::Vector3& position) override;
};

}  // namespace Orvane::Features::EnemyDeath

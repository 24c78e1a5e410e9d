#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/GameReward/ISpecialDropProvider.h"
#include "Features/GameReward/RewardConfig.h"

namespace Orvane::Features::EnemyDeath {

// The weapon a boss's kill drops; none for the bosses without one and for any other key.
std::optional<std::string_view> BossKeyToWeaponReward(std::string_view bossKey);
// The tier of that weapon; throws std::invalid_argument for a key that is not a boss's.
int32_t BossKeyToItemTier(std::string_view bossKey);
// A boss's special drops: its weapon as an item and one unit of the resource named like it; none for a
// boss without a weapon.
std::vector<GameReward::RewardConfig> GetSpecialDrops(std::string_view bossKey);

// What every kill of a boss of the bosses map drops, first kill or not.
class BossSpecialDrops final : public GameReward::ISpecialDropProvider {
public:
    std::string key;

    explicit BossSpecialDrops(std::string bossKey) : key(std::move(bossKey)) {}
    void GetSpecialDrops(Core::GameContext& ctx, GameReward::RewardList& drops) override;
};

}  // namespace Orvane::Features::EnemyDeath

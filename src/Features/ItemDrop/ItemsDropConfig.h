#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Features/GameResources/ResourceData.h"
#include "Game/IReward.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::ItemDrop {

// How a timed source's chance grows with the time since its last drop.
enum class EaseType : int32_t { Linear = 0, Qubic = 1, InExpo = 2 };

// A random number in [0, 1), drawn anew on every call.
using Draw = std::function<float()>;
// The game's random source.
float DrawUniform();

// What a source drops.
class DropConfig {
public:
    virtual ~DropConfig() = default;
    // An empty reward when nothing drops.
    virtual Game::Reward GetReward(int32_t sourceDistrict, Core::GameContext& ctx,
                                   const Draw& draw) const = 0;
};

// A fixed amount of a resource.
class ResourceDropConfig final : public DropConfig {
public:
    GameResources::ResourceData resourceData;

    Game::Reward GetReward(int32_t sourceDistrict, Core::GameContext& ctx, const Draw& draw) const override;
};

// The chances in percent per tier index of one district.
struct DropRarityChance {
    std::vector<float> chances;
};

// An item the gun smith could roll, of a tier rolled from the district's table.
class WorldItemDropConfig final : public DropConfig {
public:
    Game::Reward GetReward(int32_t sourceDistrict, Core::GameContext& ctx, const Draw& draw) const override;

    // Districts 0 to 20.
    static std::vector<DropRarityChance> NewDistrictsDropChances();
    // From the last tier index down, the first whose chance beats a new draw x 100; -1 when none does.
    static int32_t RollTierIndex(const DropRarityChance& chances, const Draw& draw);
};

// A designer-made drop source.
struct ItemsDropConfig {
    std::string key;
    // -1 for no cap.
    int32_t itemCap = -1;
    int32_t district = 0;
    // Seconds between clearings of the drop count.
    float refreshRate = 0.0f;
    std::unique_ptr<DropConfig> dropConfig;
    bool byTime = false;
    bool forBoss = false;
    // Drops for every kill that is not a boss, uncounted.
    bool items = false;
    float cooldown = 0.0f;
    EaseType type = EaseType::Linear;
    // Percent.
    float chance = 0.0f;
    bool isUnlockedByDefault = false;
    std::string unlockEvent;
    // The progress of unlockEvent that unlocks the source.
    int32_t value = 0;

    const std::string& Key() const { return key; }
};

}  // namespace Orvane::Features::ItemDrop

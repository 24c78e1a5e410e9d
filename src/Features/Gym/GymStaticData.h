#pragma once

#include <string_view>

#include "Core/Providers/IConfig.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Gym {

// The asset of the gym's designer data.
inline constexpr std::string_view GymAsset = "Gym/Gym";

// The gym's designer numbers ("Features/Gym"). Only the first-run energy, stamina and inner strength are
// read; the rest are kept for the designers.
class GymStaticData final : public Core::IConfig {
public:
    float baseEnergy = 0.0f;
    float baseWeight = 0.0f;
    float baseStamina = 0.0f;
    float baseInnerStrength = 0.0f;
    float energyPercentPerPotion = 0.0f;
    float staminaPercentPerPotion = 0.0f;
    float speed = 0.0f;
    float length = 0.0f;
    float probability = 0.0f;

    std::string_view Key() const override { return "GymStaticData"; }

    // Refuses a missing or non-numeric field, or a negative base value.
    static GymStaticData Read(const Engine::AssetNode& node);
    // The shipped numbers: "staticData" of the asset "Gym/Gym".
    static GymStaticData Shipped();
};

}  // namespace Orvane::Features::Gym

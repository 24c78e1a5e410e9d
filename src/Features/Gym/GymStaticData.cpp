/*
 * Loads the gym's base numbers from the asset's JSON and rejects negative starting values before a
 * caller gets them.
 */
#include "Features/Gym/GymStaticData.h"

#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Gym {

GymStaticData GymStaticData::Read(const Engine::AssetNode& node) {
    GymStaticData data;
    data.baseEnergy = node.Float("baseEnergy");
    data.baseWeight = node.Float("baseWeight");
    data.baseStamina = node.Float("baseStamina");
    data.baseInnerStrength = node.Float("baseInnerStrength");
    data.energyPercentPerPotion = node.Float("energyPercentPerPotion");
    data.staminaPercentPerPotion = node.Float("staminaPercentPerPotion");
    data.speed = node.Float("speed");
    data.length = node.Float("length");
    data.probability = node.Float("probability");
    // Only these three are checked, and zero passes. A baseStamina of -1 stops the load with an
    // error that names the field and the asset's file; the pairs carry the name for that message.
    for (const auto& [name, value] :
         {std::pair{"baseEnergy", data.baseEnergy}, std::pair{"baseStamina", data.baseStamina},
          std::pair{"baseInnerStrength", data.baseInnerStrength}})
        if (value < 0.0f)
            throw Engine::AssetError(std::string("The gym's ") + name + " may not be negative", node.File());
    return data;
}

GymStaticData GymStaticData::Shipped() {
    // The same asset also holds the perk and upgrade tables, so the numbers sit in an object of
    // their own.
    return Read(Engine::AssetDatabase::Main().Root(GymAsset).Object("staticData"));
}

}  // namespace Orvane::Features::Gym

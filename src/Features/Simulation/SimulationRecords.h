#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Stats/StatType.h"
#include "Game/ItemEnums.h"

// The parts of a timeline snapshot that the debug jump pushes into the live game, each as the snapshot
// holds it.
namespace Orvane::Features::Simulation {

// Items handed out so far, weighted by rarity.
struct SimulationEmissionData {
    double itemsFromGunstore = 0.0;
    double itemsFromMobs = 0.0;
    double itemsFromBosses = 0.0;
};

// A coffee-shop upgrade's level, in the shop's table order.
struct SimulationEliteTrainingData {
    std::string currency;
    Core::StatType statType = Core::StatType::Damage;
    int32_t level = 0;
};

// A basic or advanced training line's level, in the training's line order.
struct SimulationTrainingData {
    Core::StatType statType = Core::StatType::Damage;
    int32_t level = 0;
};

// One worn item.
struct SimulationItemData {
    std::string key;
    // The slot it is worn in.
    Game::ItemType itemType = Game::ItemType::Weapon;
    int32_t itemNum = 0;
    // The saved rarity minus one.
    Game::Rarity rarity = Game::Rarity::Common;
    int32_t level = 1;
};

struct SimulationMountData {
    std::string key;
    int32_t level = 0;
};

struct SimulationGateData {
    std::string key;
    bool opened = false;
};

// A production business's upgrade levels, in its upgrade list order.
struct SimulationBusinessData {
    std::string key;
    std::vector<int32_t> upgradesLevel;
};

struct SimulationLabUpgradeData {
    std::string key;
    int32_t level = 0;
};

struct SimulationLaboratoryData {
    int32_t scientists = 0;
    std::vector<SimulationLabUpgradeData> upgrades;
};

struct SimulationGunStoreData {
    // The gun store's level.
    int32_t tier = 0;
    // The roll's start rarity.
    int32_t level = 0;
    int32_t exp = 0;
    int32_t totalExp = 0;
    int32_t totalRolls = 0;
};

}  // namespace Orvane::Features::Simulation

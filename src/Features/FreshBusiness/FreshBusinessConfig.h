#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"

namespace Orvane::Features::FreshBusiness {

// What an upgrade line improves.
enum class UpgradeTarget : int32_t { Character = 0, Business = 1, Mansion = 2 };

// One upgrade line of a production business.
struct FreshBusinessUpgradeConfig {
    std::string key;
    std::string locKey;
    std::string icon;
    // The business whose coefficient prices the line and whose event reports it.
    std::string businessKey;
    int32_t maxLevel = 0;
    Core::StatType statType = Core::StatType::Damage;
    Core::StatModType statModType = Core::StatModType::Base;
    UpgradeTarget upgradeTarget = UpgradeTarget::Character;
    // The resource that pays the line.
    std::string currencyKey;

    const std::string& Key() const { return key; }
};

// A production business: it turns "Money" into its output, which unlocks the next business.
struct FreshBusinessConfig {
    std::string key;
    std::string locKey;
    int32_t eventValue = 0;
    std::string innerRes;
    std::string outRes;
    // The seven lines, in order.
    std::vector<FreshBusinessUpgradeConfig> upgradeConfigs;
    int32_t maxLevel = 0;
    int32_t maxQueueSize = 0;
    // Of the business and its map marker.
    std::string iconKey;
    // 1 to 20; also the business's coefficient.
    int32_t district = 0;
    int32_t powerRequired = 0;

    const std::string& Key() const { return key; }
};

// The keys of the twenty businesses, in district order.
struct FreshBusinessKeys {
    static constexpr std::string_view WOODMILL = "Woodmill";
    static constexpr std::string_view APPLES = "Apples";
    static constexpr std::string_view GARAGE = "Garage";
    static constexpr std::string_view TOOLS = "Tools";
    static constexpr std::string_view PLANT = "Plant";
    static constexpr std::string_view CHEMICALS = "Chemicals";
    static constexpr std::string_view MEDS = "Meds";
    static constexpr std::string_view WINDMILL = "Windmill";
    static constexpr std::string_view PIZZA = "Pizza";
    static constexpr std::string_view BAKERY = "Bakery";
    static constexpr std::string_view SUBURB_WOODMILL = "Suburb_Woodmill";
    static constexpr std::string_view SUBURB_APPLE_JUICE = "Suburb_Apple_Juice";
    static constexpr std::string_view SUBURB_JUNKYARD = "Suburb_Junkyard";
    static constexpr std::string_view SUBURB_BRICK_FACTORY = "Suburb_Brick_Factory";
    static constexpr std::string_view SUBURB_CONCRETE_FACTORY = "Suburb_Concrete_Factory";
    static constexpr std::string_view SUBURB_POWDER_LAB = "Suburb_Powder_Lab";
    static constexpr std::string_view SUBURB_CLOTHES_SHOP = "Suburb_Clothes_Shop";
    static constexpr std::string_view SUBURB_GRAIN_FARM = "Suburb_Grain_Farm";
    static constexpr std::string_view SUBURB_FUEL_FACTORY = "Suburb_Fuel_Factory";
    static constexpr std::string_view SUBURB_JEWELRY = "Suburb_Jewelry";
};

// The twenty configurations in district order.
std::vector<FreshBusinessConfig> BuildFreshBusinessConfigs();

}  // namespace Orvane::Features::FreshBusiness

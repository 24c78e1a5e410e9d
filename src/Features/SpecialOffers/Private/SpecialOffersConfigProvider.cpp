/*
 * Turns a fixed table and the simulation timeline into the offer config, then publishes it to the
 * game context. Provide loads the timeline, derives the money amounts with OfferMoney, passes them
 * to Build and stores the result in a member. ReadData has to run first, as it supplies the asset
 * key. The context gets pointers to this object's members, so Dispose withdraws them before the
 * provider goes away.
 */
#include "Features/SpecialOffers/Private/SpecialOffersConfigProvider.h"

#include <cmath>

#include "Core/Context/AssetObjects.h"
#include "Core/Repositories/Balance.h"
#include "Core/Utils/StringUtils.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/SpecialOffers/Private/SpecialOffersConsoleCommands.h"

namespace Orvane::Features::SpecialOffers {

namespace {

struct OfferRow {
    // The weapon's one tier number serves as both its rarity and its district in Build.
    const char* weapon;
    int32_t weaponTier;
    // Rarity and tier of "Hat" and "Gloves", then of "Sneakers", "TShirt" and "BodyArmor"; 0 for none.
    int32_t headHandsRarity, headHandsTier;
    int32_t restRarity, restTier;
};

// Row n - 1 belongs to offer n, which is for district n + 1: the first row is district 2 and the
// last is district 20.
constexpr OfferRow Rows[19] = {
    {"New_Shotgun", 2, 2, 2, 2, 2},
    {"New_Uzi", 3, 3, 3, 3, 3},
    {"New_Grenade_Launcher", 4, 3, 4, 3, 4},
    {"New_Sniper", 5, 5, 5, 5, 5},
    {"New_RPG", 6, 6, 6, 6, 6},
    {"New_Minigun", 7, 7, 7, 7, 7},
    {"New_Flamethrower", 8, 8, 8, 8, 8},
    {"New_LaserGun", 9, 9, 9, 9, 9},
    {"New_LaserGun", 10, 10, 10, 10, 10},
    {"Suburb_Dual_Revolver", 11, 11, 11, 11, 11},
    {"Suburb_Dual_Revolver", 11, 11, 11, 12, 12},
    {"Suburb_Scrapsword", 12, 12, 12, 12, 12},
    {"Suburb_Scrapsword", 12, 12, 12, 13, 13},
    {"Suburb_Grenade_Launcher", 13, 13, 13, 13, 13},
    {"Suburb_Grenade_Launcher", 13, 13, 13, 14, 14},
    {"Suburb_SuperSniper", 14, 14, 14, 14, 14},
    {"Suburb_SuperSniper", 14, 14, 14, 15, 15},
    {"Suburb_Gravity_Gun", 15, 15, 15, 15, 15},
    {"Suburb_Dual_Revolver", 15, 0, 0, 0, 0},
};

// The last offer has four more weapons in place of gear.
constexpr const char* LastOfferWeapons[] = {"Suburb_Scrapsword", "Suburb_Grenade_Launcher",
                                            "Suburb_SuperSniper", "Suburb_Gravity_Gun"};

Game::Reward Item(const char* key, int32_t rarity, int32_t tier) {
    GameReward::ItemReward reward;
    reward.itemKey = key;
    reward.rarity = static_cast<Game::Rarity>(rarity);
    reward.level = 1;
    reward.amount = 0.0;
    reward.force = false;
    reward.district = tier;
    reward.disableAutoShow = false;
    reward.sourceKey = GameReward::ItemSources::PURCHASES;
    return reward;
}

}  // namespace

void SpecialOffersConfigProvider::ReadData(const Engine::AssetNode& node) {
    simulationData = node.String("simulationData");
}

double SpecialOffersConfigProvider::RoundToThousand(double x) {
    // For 7400 the remainder is 2400, giving 5000; for 7600 it is 2600, giving 10000.
    const double r = std::fmod(x, 5000.0);
    return r < 2500.0 ? x - r : x - r + 5000.0;
}

// The result has 20 places, so DistrictTimings must not be longer; places without a timing stay
// zero.
std::array<double, 20> SpecialOffersConfigProvider::OfferMoney(const Simulation::SimulationData& timeline) {
    std::array<double, 20> bucks{};
    for (std::size_t i = 0; i < Core::Balance::DistrictTimings.size(); ++i) {
        const double g = timeline.GetGps(static_cast<float>(Core::Balance::DistrictTimings[i]), "Money");
        // Three decimals, halves to even (the default rounding mode).
        const double m = std::nearbyint(g * 1800.0 * 1000.0) / 1000.0;
        // An income of 10 gives 18000 and ends at 20000. The rounding to three decimals comes
        // first and can decide the step: 2499.9996 becomes 2500 and so 5000, not 0.
        bucks[i] = RoundToThousand(m);
    }
    return bucks;
}

SpecialOffersConfig SpecialOffersConfigProvider::Build(const std::array<double, 20>& money) {
    const Items::ItemBalance itemBalance;
    SpecialOffersConfig offers;
    // Index n - 1 runs from 0 to 18, so the twentieth money amount is not used.
    for (int32_t n = 1; n <= 19; ++n) {
        const OfferRow& row = Rows[n - 1];
        SpecialOfferConfig& offer = offers.specialOfferConfigs.emplace_back();
        // The key also names the offer's saved data in SpecialOffersModel::Init; renaming it would
        // cut the offer off from its save.
        offer.key = "SpecialOffer" + std::to_string(n);
        // The repository registers offers in the store by this id, so it must differ from offer to
        // offer.
        offer.productId = "com.orvanegame.specialoffer" + std::to_string(n);
        offer.title = "DISTRICT " + Core::StringUtils::GetRoman(n + 1) + " OFFER";
        offer.newWeaponReward = Item(row.weapon, row.weaponTier, row.weaponTier);
        // A zero here marks the last row, which gets the four extra weapons, at rarity and tier
        // 15, in place of gear.
        if (row.headHandsRarity > 0) {
            for (const char* gear : {"Hat", "Gloves"})
                offer.allRewards.push_back(Item(gear, row.headHandsRarity, row.headHandsTier));
            for (const char* gear : {"Sneakers", "TShirt", "BodyArmor"})
                offer.allRewards.push_back(Item(gear, row.restRarity, row.restTier));
        } else {
            for (const char* weapon : LastOfferWeapons)
                offer.allRewards.push_back(Item(weapon, 15, 15));
        }
        offer.allRewards.push_back(
            GameResources::ResourceData("Money", money[static_cast<std::size_t>(n - 1)]));
        offer.allRewards.push_back(GameResources::ResourceData(
            "SharpeningStone", itemBalance.Parts[static_cast<std::size_t>(n - 1)]));
    }
    return offers;
}

Engine::Task<void> SpecialOffersConfigProvider::Provide(Core::GameContext& ctx) {
    const Simulation::SimulationData& timeline =
        Core::AssetObjects::Load<Simulation::SimulationData>(simulationData);
    // Assigned before publishing and before the commands are added, so whoever finds the config
    // finds it filled.
    config_ = Build(OfferMoney(timeline));
    publications_.Slot<SpecialOffersConfig>(ctx, &config_);
    publications_.Slot<SpecialOffersBalance>(ctx, &balance_);
    SpecialOffersConsoleCommands::Add(config_, ctx);
    return Engine::CompletedTask();
}

void SpecialOffersConfigProvider::Dispose(Core::GameContext&) {
    // The commands let go of the config before it is withdrawn.
    SpecialOffersConsoleCommands::Remove(config_);
    publications_.Withdraw();
}

}  // namespace Orvane::Features::SpecialOffers

/*
 * Checks the store's pack configuration from both ends: the shipped asset must load into the
 * expected packs, and malformed JSON must be refused with an error that names the field. The first
 * test goes through the asset database and flattens each list to text lines with Packs, so a
 * mismatch prints readably. The second feeds small documents straight to
 * StoreConfigProvider::ReadData and needs no shipped assets.
 */
#include "Features/Store/Private/StoreConfigProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/FeatureTypes.h"

namespace Orvane::Features::Store {
namespace {

// "Key value kind" of each pack, the kind being free (with its cooldown), ad (with its limit) or gems.
std::vector<std::string> Packs(const std::vector<StoreResourceConfig>& packs) {
    // A line reads key, currency, icon, whole value, "gps" when the value is multiplied by income,
    // then the kind. The cast to int drops any fraction of the value. Free is tested before ads,
    // so a pack with both flags would read as free.
    std::vector<std::string> lines;
    for (const StoreResourceConfig& pack : packs)
        lines.push_back(pack.key + " " + pack.currency + " " + pack.icon + " " +
                        std::to_string(int(pack.value)) + (pack.byGps ? " gps" : "") +
                        (pack.free  ? " free " + std::to_string(pack.freeCooldown)
                         : pack.ads ? " ad " + std::to_string(pack.limit)
                                    : " gems"));
    return lines;
}

TEST(StoreConfigProvider, TheShippedPacksStandInTableOrderWithTheirKinds) {
    // Types are registered and the shipped database opened before the load, which comes back as
    // the base DataProvider and is cast to the concrete provider.
    RegisterFeatureTypes();
    Engine::AssetDatabase::InitShipped();
    auto* provider = dynamic_cast<StoreConfigProvider*>(
        &Core::AssetObjects::Load<Core::DataProvider>("Store/StoreConfig"));
    ASSERT_NE(provider, nullptr);
    const StoreConfig& config = provider->config;
    using Lines = std::vector<std::string>;
    // The comparison covers order as well as content. 28800 is the free pack's cooldown in
    // seconds, 8 hours.
    EXPECT_EQ(
        Packs(config.bucksConfigs),
        (Lines{"Bucks1 Money Dollar_offer_1 60 gps free 28800", "Bucks2 Money Dollar_offer_2 1800 gps gems",
               "Bucks3 Money Dollar_offer_3 8500 gps gems", "Bucks4 Money Dollar_offer_4 25000 gps gems"}));
    EXPECT_EQ(Packs(config.itemTokensConfig), (Lines{"itemCoins1 ItemToken Weapon_offer_1 40 gps free 28800",
                                                     "itemCoins2 ItemToken Weapon_offer_2 1000 gps gems",
                                                     "itemCoins3 ItemToken Weapon_offer_3 4000 gps gems",
                                                     "itemCoins4 ItemToken Weapon_offer_4 12000 gps gems"}));
    EXPECT_EQ(Packs(config.companionTokensConfig),
              (Lines{"companionCoin1 CompanionToken Character_offer_1 60 gps free 28800",
                     "companionCoin2 CompanionToken Character_offer_2 1800 gps gems",
                     "companionCoin3 CompanionToken Character_offer_3 8500 gps gems",
                     "companionCoin4 CompanionToken Character_offer_4 25000 gps gems"}));
    // Ticket packs carry no "gps": their value of 1 is a plain count, and the ad pack's 2 is its
    // limit.
    EXPECT_EQ(Packs(config.heistTicketsConfig), (Lines{"heist_ticket_1 HeistTicket HeistTicket 1 ad 2",
                                                       "heist_ticket_2 HeistTicket HeistTicket 1 gems"}));
    EXPECT_EQ(Packs(config.labTicketsConfig),
              (Lines{"lab_ticket_1 LabTicket Pass 1 ad 2", "lab_ticket_2 LabTicket Pass 1 gems"}));
    // One day in seconds.
    EXPECT_EQ(config.refreshRate, 86400);
    // Comes last, because config refers into the loaded provider.
    Core::AssetObjects::Clear();
}

TEST(StoreConfigProvider, BadPacksAreRefusedNamingTheField) {
    // Wraps one pack in an otherwise complete document with the other four lists empty, so the
    // pack is the thing that gets refused.
    const auto lists = [](const std::string& pack) {
        return R"({"bucksConfigs": [)" + pack +
               R"(], "itemTokensConfig": [], "companionTokensConfig": [], "heistTicketsConfig": [], "labTicketsConfig": []})";
    };
    // Expected names carry the list and index where a value is bad, as in bucksConfigs[0].value,
    // while a missing field is matched by its bare name.
    const struct {
        std::string json;
        const char* field;
    } cases[] = {
        {lists(R"({"Key": "B", "currency": "Money", "icon": "I", "value": -1})"), "bucksConfigs[0].value"},
        {lists(R"({"Key": "B", "currency": "Money", "icon": "I", "free": true, "ads": true})"),
         "bucksConfigs[0].ads"},
        {lists(R"({"Key": "B", "currency": "Money", "icon": "I", "ads": true, "limit": -2})"),
         "bucksConfigs[0].limit"},
        {lists(R"({"Key": "B", "currency": "Money", "icon": "I", "freeCooldown": -5})"),
         "bucksConfigs[0].freeCooldown"},
        {lists(R"({"currency": "Money", "icon": "I"})"), "Key"},
        {R"({"bucksConfigs": []})", "itemTokensConfig"},
        {R"({"bucksConfigs": [], "itemTokensConfig": [], "companionTokensConfig": [], "heistTicketsConfig": [], "labTicketsConfig": [], "refreshRate": 0})",
         "refreshRate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto document = Engine::AssetDocument::Parse(c.json, "Store/Test.json");
        StoreConfigProvider provider;
        try {
            provider.ReadData(document.Root());
            // Reached only if ReadData did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.field));
        }
    }
}

}  // namespace
}  // namespace Orvane::Features::Store

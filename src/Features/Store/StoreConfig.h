#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"

namespace Orvane::Features::Store {

// One pack of a soft currency or of tickets.
class StoreResourceConfig final : public Core::IConfig {
public:
    // Sprite key.
    std::string icon;
    // Resource key.
    std::string currency;
    // Seconds of income when `byGps`, else a fixed amount.
    double value = 0.0;
    bool byGps = false;
    bool free = false;
    bool ads = false;
    int64_t freeCooldown = 0;
    // Purchases allowed for an ad pack.
    int32_t limit = 0;
    std::string key;

    std::string_view Key() const override { return key; }
};

// The packs sold for gems, money-free or by advertisement; the gem packs and loot-case offers sold for
// money are the store's products.
class StoreConfig final : public Core::IConfig {
public:
    std::vector<StoreResourceConfig> bucksConfigs;
    std::vector<StoreResourceConfig> itemTokensConfig;
    std::vector<StoreResourceConfig> companionTokensConfig;
    std::vector<StoreResourceConfig> heistTicketsConfig;
    std::vector<StoreResourceConfig> labTicketsConfig;
    // Seconds between the daily resets of the heist ticket counters.
    int64_t refreshRate = 86400;

    std::string_view Key() const override { return "StoreConfig"; }
};

}  // namespace Orvane::Features::Store

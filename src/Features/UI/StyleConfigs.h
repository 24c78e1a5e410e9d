#pragma once

#include <cstdint>
#include <string>

#include "Core/Stats/StatType.h"
#include "Core/Utils/SerializedDictionary.h"
#include "Engine/UI/Color.h"
#include "Features/Business/BusinessStats.h"
#include "Game/Rarity.h"
#include "Features/UI/HUDActionType.h"

namespace Orvane::Engine {
class AssetNode;
}

// The designers' look of rarities, tiers, stats, categories and actions, shared by every window. Each
// table is read from its asset field as {"keyData": [...], "valueData": [...]}; colours are "#RRGGBB"
// or "#RRGGBBAA".
namespace Orvane::Features::UI {

struct RarityConfig {
    Engine::Color color{0.0f};
    Engine::Color detailColor{0.0f};
    Engine::Color bgColor{0.0f};
    std::string title;
};

struct TierConfig {
    Engine::Color color{0.0f};
    Engine::Color detailColor{0.0f};
    std::string title;
};

struct StatConfig {
    std::string title;
    std::string localizationKey;
    std::string icon;  // icon keys
    std::string bigIcon;
};

struct CategoryConfig {
    std::string title;
    std::string icon;
};

struct ActionConfig {
    std::string icon;
};

class RaritiesConfig : public Core::Utils::SerializedDictionary<Inventory::Rarity, RarityConfig> {
public:
    // The style of rarity tierOrDistrict - 1, that number held within the rarities there are (a district
    // beyond the last rarity takes the last rarity's style); false, with an empty record, when the table
    // has none.
    bool TryGetRarityStyle(int32_t tierOrDistrict, RarityConfig& style) const;
};

class TiersConfig : public Core::Utils::SerializedDictionary<int32_t, TierConfig> {};
class StatsConfig : public Core::Utils::SerializedDictionary<Core::StatType, StatConfig> {};
class BusinessStatsConfig : public Core::Utils::SerializedDictionary<Business::BusinessStats, StatConfig> {};
class CategoriesConfig : public Core::Utils::SerializedDictionary<int32_t, CategoryConfig> {};
// Every action type the display may show needs an entry: `at` fails on a missing one.
class ActionsConfig : public Core::Utils::SerializedDictionary<HUDActionType, ActionConfig> {};

// A colour field of designer data; refuses any other text.
Engine::Color ReadColor(const Engine::AssetNode& node, std::string_view field);

RaritiesConfig ReadRaritiesConfig(const Engine::AssetNode& node);
TiersConfig ReadTiersConfig(const Engine::AssetNode& node);
StatsConfig ReadStatsConfig(const Engine::AssetNode& node);
BusinessStatsConfig ReadBusinessStatsConfig(const Engine::AssetNode& node);
CategoriesConfig ReadCategoriesConfig(const Engine::AssetNode& node);
ActionsConfig ReadActionsConfig(const Engine::AssetNode& node);

}  // namespace Orvane::Features::UI

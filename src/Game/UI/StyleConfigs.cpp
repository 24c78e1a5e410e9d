/*
 * Reads the interface's style tables from designer data and looks up the style of a rarity. Each
 * public table reader hands `ReadTable` one function for the keys and one for the values, and the
 * result is a table ready for lookups. Colours all pass through `ReadColor`, which reports a
 * malformed one against its own node.
 */
#include "Game/UI/StyleConfigs.h"

#include <algorithm>

#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/UI/ColorText.h"

namespace Orvane::Game::UI {

namespace {
// Keys and values come as two separate lists, `keyData` and `valueData`, read in the same way for
// every table type.
template <class Table, class ReadKey, class ReadValue>
Table ReadTable(const Engine::AssetNode& node, ReadKey readKey, ReadValue readValue) {
    Table table;
    table.keyData = node.List("keyData", readKey);
    table.valueData = node.List("valueData", readValue);
    // Must follow both reads, as it works on the lists just filled.
    table.OnAfterDeserialize();
    return table;
}

Rarity ReadRarity(const Engine::AssetNode& node) {
    return node.AsEnum(RarityNames);
}

BusinessStats ReadBusinessStat(const Engine::AssetNode& node) {
    return node.AsEnum(BusinessStatsNames);
}

HUDActionType ReadActionType(const Engine::AssetNode& node) {
    return node.AsEnum(HUDActionTypeNames);
}

int32_t ReadNumber(const Engine::AssetNode& node) {
    return node.AsInt32();
}

// The colours go through `ReadColor` and must parse, while a missing title becomes an empty
// string.
RarityConfig ReadRarityConfig(const Engine::AssetNode& node) {
    return {ReadColor(node, "color"), ReadColor(node, "detailColor"), ReadColor(node, "bgColor"),
            node.OptionalString("title").value_or("")};
}

TierConfig ReadTierConfig(const Engine::AssetNode& node) {
    return {ReadColor(node, "color"), ReadColor(node, "detailColor"),
            node.OptionalString("title").value_or("")};
}

// Every field is optional here, so an entry may give only what it needs and the rest stay empty.
StatConfig ReadStatConfig(const Engine::AssetNode& node) {
    return {node.OptionalString("title").value_or(""), node.OptionalString("localizationKey").value_or(""),
            node.OptionalString("icon").value_or(""), node.OptionalString("bigIcon").value_or("")};
}

CategoryConfig ReadCategoryConfig(const Engine::AssetNode& node) {
    return {node.OptionalString("title").value_or(""), node.OptionalString("icon").value_or("")};
}

// Unlike the icons of stats and categories, this one is not read as optional.
ActionConfig ReadActionConfig(const Engine::AssetNode& node) {
    return {node.String("icon")};
}
}  // namespace

// Input counts from 1 and rarities from 0, so 1 gives index 0 and 2 gives index 1. Zero and
// negative numbers are raised to 1 first and share the first rarity's look. The result is false
// only when the table has no entry for the rarity reached.
bool RaritiesConfig::TryGetRarityStyle(int32_t tierOrDistrict, RarityConfig& style) const {
    // Districts run past the last rarity; they keep the last rarity's look.
    const int32_t index = std::clamp(tierOrDistrict, 1, static_cast<int32_t>(LastRarity) + 1) - 1;
    const auto found = find(static_cast<Rarity>(index));
    if (found == end()) {
        // Resets the caller's style, so nothing from an earlier lookup remains in it.
        style = RarityConfig{};
        return false;
    }
    style = found->second;
    return true;
}

Engine::Color ReadColor(const Engine::AssetNode& node, std::string_view field) {
    const Engine::AssetNode value = node.Field(field);
    const std::optional<Engine::Color> color = Engine::ParseHexColor(value.AsString());
    // `Fail` is relied on not to return, because the colour is dereferenced right after.
    if (!color)
        value.Fail("must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

RaritiesConfig ReadRaritiesConfig(const Engine::AssetNode& node) {
    return ReadTable<RaritiesConfig>(node, &ReadRarity, &ReadRarityConfig);
}

TiersConfig ReadTiersConfig(const Engine::AssetNode& node) {
    return ReadTable<TiersConfig>(node, &ReadNumber, &ReadTierConfig);
}

StatsConfig ReadStatsConfig(const Engine::AssetNode& node) {
    return ReadTable<StatsConfig>(node, &Core::ReadStatType, &ReadStatConfig);
}

// Shares `ReadStatConfig` with the table above, so a field added to that reader applies to both
// kinds of stat.
BusinessStatsConfig ReadBusinessStatsConfig(const Engine::AssetNode& node) {
    return ReadTable<BusinessStatsConfig>(node, &ReadBusinessStat, &ReadStatConfig);
}

CategoriesConfig ReadCategoriesConfig(const Engine::AssetNode& node) {
    return ReadTable<CategoriesConfig>(node, &ReadNumber, &ReadCategoryConfig);
}

ActionsConfig ReadActionsConfig(const Engine::AssetNode& node) {
    return ReadTable<ActionsConfig>(node, &ReadActionType, &ReadActionConfig);
}

}  // namespace Orvane::Game::UI

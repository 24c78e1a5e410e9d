/*
 * Reads the smith's designer rows from an asset node and turns them into the published balance.
 * ReadData checks and keeps the rows and the config; Provide later copies the rows into a fresh
 * GunSmithBalance. Provide therefore needs ReadData before it and the SimulationData already in
 * the context.
 */
#include "Features/GunSmith/Private/GunSmithBalanceProvider.h"

#include "Core/Context/GameContext.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::GunSmith {

namespace {

// A row's position is its level, so an empty row is kept as an empty vector and the rows after it
// hold their places.
template <class Row>
std::vector<std::vector<Row>> Rows(const Engine::AssetNode& node, std::string_view name,
                                   Row (*read)(const Engine::AssetNode&)) {
    std::vector<std::vector<Row>> rows;
    for (const Engine::AssetNode& row : node.Array(name).Elements()) {
        std::vector<Row>& entries = rows.emplace_back();
        for (const Engine::AssetNode& entry : row.Elements())
            entries.push_back(read(entry));
    }
    return rows;
}

GameResources::ResourceData ReadCost(const Engine::AssetNode& node) {
    GameResources::ResourceData entry(node.String("key"), node.Double("value"));
    // Zero passes; only an amount below it is refused.
    if (entry.value < 0)
        node.Field("value").Fail("must not be negative");
    return entry;
}

ProbabilityData ReadChance(const Engine::AssetNode& node) {
    ProbabilityData entry{node.Enum("rarity", Inventory::RarityNames), node.Float("chance")};
    if (entry.chance < 0)
        node.Field("chance").Fail("must not be negative");
    return entry;
}

}  // namespace

void GunSmithBalanceProvider::ReadData(const Engine::AssetNode& node) {
    levelUpCosts = Rows(node, "levelUpCosts", &ReadCost);
    probabilities = Rows(node, "probabilities", &ReadChance);
    for (std::size_t i = 0; i < probabilities.size(); ++i)
        if (probabilities[i].empty())
            node.Field("probabilities").At(i).Fail("must list at least one rarity");
    // Without a "config" field the config keeps the values it has, at first the defaults of 16 and
    // 15. When the field is there, all three values are read from it.
    if (const auto smith = node.OptionalField("config"); smith.has_value()) {
        config.key = smith->String("key");
        config.maxLevel = smith->Int32("maxLevel");
        config.rollMaxLevel = smith->Int32("rollMaxLevel");
        if (config.maxLevel < 1)
            smith->Field("maxLevel").Fail("must be at least 1");
        if (config.rollMaxLevel < 1)
            smith->Field("rollMaxLevel").Fail("must be at least 1");
    }
}

Engine::Task<void> GunSmithBalanceProvider::Provide(Core::GameContext& ctx) {
    // The slot holds a plain pointer to the old balance, which the assignment below destroys, so
    // it is withdrawn first.
    publications_.Withdraw();
    balance = std::make_unique<GunSmithBalance>(*ctx.Get<Simulation::SimulationData>());
    // Copied, not moved, so that the rows are still here if Provide runs again.
    balance->levelUpCosts = levelUpCosts;
    balance->probabilities = probabilities;
    publications_.Slot<GunSmithBalance>(ctx, balance.get());
    publications_.Slot<GunSmithConfig>(ctx, &config);
    co_return;
}

}  // namespace Orvane::Features::GunSmith

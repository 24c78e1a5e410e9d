/*
 * Reads the health-bar styles and the style tables, then publishes them in the context until
 * disposal. `ReadData` has to run before `Provide`, which hands out pointers to the tables it
 * filled. The base class handles the bar styles and this class adds the tables around it.
 */
#include "Game/UI/StyleProvider.h"

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game::UI {

HpBarStyle HpBarStyle::Read(const Engine::AssetNode& node) {
    HpBarStyle style;
    style.key = node.String("key");
    // Bar styles are found by their key, so an empty one is refused while the data is read.
    if (style.key.empty())
        node.Field("key").Fail("must not be empty");
    style.backgroundColor = ReadColor(node, "backgroundColor");
    style.color = ReadColor(node, "color");
    return style;
}

void StyleProvider::ReadData(const Engine::AssetNode& node) {
    Core::StaticDataProvider<HpBarStyle>::ReadData(node);
    tiersConfig = ReadTiersConfig(node.Object("tiersConfig"));
    raritiesConfig = ReadRaritiesConfig(node.Object("raritiesConfig"));
    statsConfig = ReadStatsConfig(node.Object("statsConfig"));
    businessStatsConfig = ReadBusinessStatsConfig(node.Object("businessStatsConfig"));
    categoriesConfig = ReadCategoriesConfig(node.Object("categoriesConfig"));
    actionsConfig = ReadActionsConfig(node.Object("actionsConfig"));
}

Engine::Task<void> StyleProvider::Provide(Core::GameContext& ctx) {
    // The bar styles finish first, so whoever finds a table or this provider in the context finds
    // them provided too.
    co_await Core::StaticDataProvider<HpBarStyle>::Provide(ctx);
    // The slots receive the addresses of members, so this object must stay in place until
    // `Withdraw`.
    publications_.Slot<RaritiesConfig>(ctx, &raritiesConfig);
    publications_.Slot<StatsConfig>(ctx, &statsConfig);
    publications_.Slot<BusinessStatsConfig>(ctx, &businessStatsConfig);
    publications_.Slot<CategoriesConfig>(ctx, &categoriesConfig);
    publications_.Slot<ActionsConfig>(ctx, &actionsConfig);
    publications_.Slot<TiersConfig>(ctx, &tiersConfig);
    publications_.Slot<StyleProvider>(ctx, this);
}

// Undoes `Provide` in reverse: the tables and the provider are withdrawn before the base lets go
// of the bar styles.
void StyleProvider::Dispose(Core::GameContext& ctx) {
    publications_.Withdraw();
    Core::StaticDataProvider<HpBarStyle>::Dispose(ctx);
}

}  // namespace Orvane::Game::UI

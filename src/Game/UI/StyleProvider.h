#pragma once

#include <string>
#include <string_view>

#include "Core/Context/Publications.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/UI/Color.h"
#include "Game/UI/StyleConfigs.h"

namespace Orvane::Game::UI {

// The look of one kind of health bar: {"key", "backgroundColor", "color"}.
struct HpBarStyle : Core::StaticData<> {
    std::string key;
    Engine::Color backgroundColor{0.0f};
    Engine::Color color{0.0f};

    std::string_view Key() const override { return key; }
    static HpBarStyle Read(const Engine::AssetNode& node);
};

// Publishes the health-bar styles by the hash of their key, then the interface's style tables and
// itself. Designer data: {"data": [health-bar style, ...], "raritiesConfig", "tiersConfig",
// "statsConfig", "businessStatsConfig", "categoriesConfig", "actionsConfig"}, each table in the form of
// StyleConfigs.h.
class StyleProvider final : public Core::StaticDataProvider<HpBarStyle> {
public:
    TiersConfig tiersConfig;
    RaritiesConfig raritiesConfig;
    StatsConfig statsConfig;
    BusinessStatsConfig businessStatsConfig;
    CategoriesConfig categoriesConfig;
    ActionsConfig actionsConfig;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Game::UI

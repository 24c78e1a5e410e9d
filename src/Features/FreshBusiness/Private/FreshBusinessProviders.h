#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"

namespace Orvane::Features::FreshBusiness {

class FreshBusinessBalance;

// The twenty businesses' configurations, built in code, in the key bin of FreshBusinessConfig by the
// hash of their keys, in district order.
class FreshBusinessesProvider final : public Core::DataProvider {
public:
    FreshBusinessesProvider();

    std::vector<FreshBusinessConfig> configs;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

// Samples the progression timeline into the businesses' balance and publishes it; adds the console's
// price print.
class FreshBusinessBalanceProvider final : public Core::DataProvider {
public:
    FreshBusinessBalanceProvider();
    ~FreshBusinessBalanceProvider() override;

    // The asset key of the timeline.
    std::string data;

    // {"data": asset key}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<FreshBusinessBalance> balance_;
    Core::Publications publications_;  // after the balance: withdrawn before it goes
};

}  // namespace Orvane::Features::FreshBusiness

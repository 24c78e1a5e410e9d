#pragma once

#include <memory>
#include <string>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Features::Companions {

// The companion table: {"data": [companion, ...]}.
class CompanionStaticDataProvider final : public Core::StaticDataProvider<CompanionStaticData> {};
// The three crew slots: {"data": [slot, ...]}.
class CompanionSlotConfigsProvider final : public Core::StaticDataProvider<CompanionSlotConfig> {};

// Prices the crew slots from the progression timeline and publishes the crew's balance.
class CompanionBalanceProvider final : public Core::DataProvider {
public:
    CompanionBalanceProvider();
    ~CompanionBalanceProvider() override;

    // The asset key of the timeline.
    std::string simulationData;

    // {"simulationData": asset key}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    std::unique_ptr<CompanionBalance> balance;

private:
    Core::Publications publications_;  // after the balance: withdrawn before it goes
};

}  // namespace Orvane::Features::Companions

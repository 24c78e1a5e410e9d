#pragma once

#include <memory>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Training {

class TrainingBalance;

// Publishes the gym's balance with the designers' value tables.
class TrainingBalanceProvider final : public Core::DataProvider {
public:
    TrainingBalanceProvider();
    ~TrainingBalanceProvider() override;

    // {"trainingBalance": {"damageValues": [...], "healthValues": [...], "regenValues": [...]}}, each
    // table 501 numbers; a shorter one is refused at once, naming it.
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    std::unique_ptr<TrainingBalance> balance;

private:
    Core::Publications publications_;  // after the balance: withdrawn before it goes
};

}  // namespace Orvane::Features::Training

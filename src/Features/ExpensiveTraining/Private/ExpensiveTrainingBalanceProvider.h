#pragma once

#include <memory>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"

namespace Orvane::Features::ExpensiveTraining {

class ExpensiveTrainingBalance;

// Publishes a new advanced training balance, before the training's repository starts.
class ExpensiveTrainingBalanceProvider final : public Core::DataProvider {
public:
    ExpensiveTrainingBalanceProvider();
    ~ExpensiveTrainingBalanceProvider() override;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    std::unique_ptr<ExpensiveTrainingBalance> balance_;
    Core::Publications publications_;  // after the balance: withdrawn before it goes
};

}  // namespace Orvane::Features::ExpensiveTraining

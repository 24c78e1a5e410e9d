/*
 * Creates the advanced training's balance, publishes it in the context and withdraws it on
 * Dispose.
 */
#include "Features/ExpensiveTraining/Private/ExpensiveTrainingBalanceProvider.h"

#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"

namespace Orvane::Features::ExpensiveTraining {

// Defined here because unique_ptr needs the complete balance type to delete it, and the header
// only declares that type.
ExpensiveTrainingBalanceProvider::ExpensiveTrainingBalanceProvider() = default;
ExpensiveTrainingBalanceProvider::~ExpensiveTrainingBalanceProvider() = default;

Engine::Task<void> ExpensiveTrainingBalanceProvider::Provide(Core::GameContext& ctx) {
    balance_ = std::make_unique<ExpensiveTrainingBalance>();
    publications_.Slot<ExpensiveTrainingBalance>(ctx, balance_.get());
    co_return;
}

void ExpensiveTrainingBalanceProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::ExpensiveTraining

/*
 * Fills a TrainingBalance from the asset's three number tables and lends it to the game through a
 * context slot. The slot gets a raw pointer while the provider keeps ownership, so Dispose must
 * withdraw it before the balance is destroyed.
 */
#include "Features/Training/Private/TrainingBalanceProvider.h"

#include "Features/Training/TrainingBalance.h"

namespace Orvane::Features::Training {

// Defined here because the header only declares TrainingBalance, and unique_ptr needs the complete
// type to delete it.
TrainingBalanceProvider::TrainingBalanceProvider() : balance(std::make_unique<TrainingBalance>()) {}
TrainingBalanceProvider::~TrainingBalanceProvider() = default;

void TrainingBalanceProvider::ReadData(const Engine::AssetNode& node) {
    const Engine::AssetNode data = node.Object("trainingBalance");
    const auto read = [](const Engine::AssetNode& value) { return value.AsDouble(); };
    balance->damageValues = data.List("damageValues", read);
    balance->healthValues = data.List("healthValues", read);
    balance->regenValues = data.List("regenValues", read);
    balance->Validate();
}

Engine::Task<void> TrainingBalanceProvider::Provide(Core::GameContext& ctx) {
    publications_.Slot<TrainingBalance>(ctx, balance.get());
    co_return;
}

void TrainingBalanceProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Training

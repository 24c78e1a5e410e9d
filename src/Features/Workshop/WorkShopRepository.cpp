/*
 * Creates the workshop's config and balance and publishes both in the context. The provider owns
 * the objects, and the publications hold plain pointers until Dispose withdraws them.
 */
#include "Features/Workshop/WorkShopRepository.h"

namespace Orvane::Features::Workshop {

Engine::Task<void> WorkshopConfigProvider::Provide(Core::GameContext& ctx) {
    config_ = std::make_unique<WorkshopConfig>();
    balance_ = std::make_unique<WorkshopBalance>();
    publications_.Slot<WorkshopConfig>(ctx, config_.get());
    publications_.Slot<WorkshopBalance>(ctx, balance_.get());
    co_return;
}

void WorkshopConfigProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Workshop

/*
 * Brings the store up and down around the base repository: products, published slots and console
 * commands come after the base Init and go before the base Dispose.
 */
#include "Features/Store/StoreRepository.h"

#include "Core/Context/GameContext.h"
#include "Features/Store/Private/StoreConsoleCommands.h"

namespace Orvane::Features::Store {

StoreRepository::~StoreRepository() {
    // Covers a repository destroyed without Dispose; after a Dispose this is a second Remove.
    StoreConsoleCommands::Remove(*this);
}

void StoreRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    // Needs the saved record, so it follows the base Init.
    products.Init(*data, ctx);
    self_.Slot<StoreRepository>(ctx, this);
    self_.Slot<StoreModel>(ctx, model.get());
    self_.Slot<Game::IStoreBadge>(ctx, model.get());
    StoreConsoleCommands::Add(*this, ctx);
}

void StoreRepository::Dispose(Core::GameContext& ctx) {
    StoreConsoleCommands::Remove(*this);
    self_.Withdraw();
    products.Dispose(ctx);
    SingleRepository::Dispose(ctx);
}

StoreRepository* StoreRepository::Find(Core::GameContext& ctx) {
    return ctx.Find<StoreRepository>();
}

}  // namespace Orvane::Features::Store

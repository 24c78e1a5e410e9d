/*
 * Ties the merge building's console commands to the life of its repository, and publishes the
 * config and balance that the repository's model works with.
 */
#include "Features/ItemsMerge/ItemsMergeRepository.h"

#include "Features/ItemsMerge/Private/ItemsMergeConsoleCommands.h"

namespace Orvane::Features::ItemsMerge {

ItemsMergeRepository::~ItemsMergeRepository() {
    // Dispose makes the same call, so Remove must bear being run twice for one repository.
    ItemsMergeConsoleCommands::Remove(*this);
}

void ItemsMergeRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    ItemsMergeConsoleCommands::Add(*this, ctx);
}

void ItemsMergeRepository::Dispose(Core::GameContext& ctx) {
    // Reverse of Init: the commands go first because their handlers use the model.
    ItemsMergeConsoleCommands::Remove(*this);
    SingleRepository::Dispose(ctx);
}

void ItemsMergeConfigProvider::ReadData(const Engine::AssetNode& node) {
    // Without the field the default tier stays.
    if (!node.Has("maxRarity"))
        return;
    maxRarity = node.Int32("maxRarity");
    if (maxRarity < 1)
        node.Field("maxRarity").Fail("must be a tier from 1 up");
}

Engine::Task<void> ItemsMergeConfigProvider::Provide(Core::GameContext& ctx) {
    config_ = std::make_unique<ItemsMergeConfig>();
    config_->maxRarity = maxRarity;
    balance_ = std::make_unique<ItemsMergeBalance>();
    // The context is given plain pointers while config_ and balance_ keep ownership, so both must
    // outlive their publication.
    publications_.Slot<ItemsMergeConfig>(ctx, config_.get());
    publications_.Slot<ItemsMergeBalance>(ctx, balance_.get());
    co_return;
}

void ItemsMergeConfigProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::ItemsMerge

/*
 * Ties the mansion's model to the game's life: the base creates it, then it is published and the
 * console commands are attached, and Dispose undoes both before the base's own clean-up.
 */
#include "Features/Mansion/MansionRepository.h"

#include "Features/Mansion/Private/MansionConsoleCommands.h"

namespace Orvane::Features::Mansion {

MansionRepository::~MansionRepository() {
    // Covers a repository that is destroyed without a Dispose.
    MansionConsoleCommands::Remove(*this);
}

void MansionRepository::Init(Core::GameContext& ctx) {
    SingleRepository::Init(ctx);
    publications_.Slot<MansionModel>(ctx, model.get());
    MansionConsoleCommands::Add(*this, ctx);
}

void MansionRepository::Dispose(Core::GameContext& ctx) {
    publications_.Withdraw();
    MansionConsoleCommands::Remove(*this);
    SingleRepository::Dispose(ctx);
}

MansionModel* MansionRepository::Find(Core::GameContext& ctx) {
    auto* repository = ctx.Find<MansionRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

}  // namespace Orvane::Features::Mansion

/*
 * Ties the crew's console commands to the repository's lifetime: added after the base is
 * initialised, removed before the base is disposed.
 */
#include "Features/Companions/CompanionRepository.h"

#include "Features/Companions/Private/CompanionConsoleCommands.h"

namespace Orvane::Features::Companions {

CompanionRepository::~CompanionRepository() {
    // Covers destruction without Dispose; after Dispose it is a second removal.
    CompanionConsoleCommands::Remove(*this);
}

void CompanionRepository::Init(Core::GameContext& ctx) {
    KeyedModelRepository::Init(ctx);
    CompanionConsoleCommands::Add(*this, ctx);
}

void CompanionRepository::Dispose(Core::GameContext& ctx) {
    CompanionConsoleCommands::Remove(*this);
    KeyedModelRepository::Dispose(ctx);
}

}  // namespace Orvane::Features::Companions

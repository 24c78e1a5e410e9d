/*
 * Finds the TemporaryLocationProvider in the context and passes the start-up of the action points
 * on to it, if present.
 */
#include "Features/Location/ActionPointSubsystem.h"

#include "Core/Context/GameContext.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Location {

void InitActionPoints(Core::GameContext& ctx) {
    if (TemporaryLocationProvider* provider = ctx.Find<TemporaryLocationProvider>())
        provider->InitActionPoints(ctx);
}

}  // namespace Orvane::Features::Location

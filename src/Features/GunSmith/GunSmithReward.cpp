/*
 * Two rewards that reach the smith through the context. GunSmithReward changes data: it marks the
 * smith as offered and treats a missing smith as an error. GunSmithTierAvailableReward changes
 * nothing on the smith and only runs a camera process, so a missing smith or building just ends
 * it.
 */
#include "Features/GunSmith/GunSmithReward.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/GunSmith/Private/GunSmithCore.h"

namespace Orvane::Features::GunSmith {

namespace {

GunSmithModel* SmithOf(Core::GameContext& ctx) {
    return Core::Instance(ctx.GetBin<GunSmithModel*>());
}

}  // namespace

void GunSmithReward::Apply(Core::GameContext& ctx) {
    GunSmithModel* smith = SmithOf(ctx);
    if (smith == nullptr)
        throw std::logic_error("The gun smith is offered but the game has none");
    smith->data->available->Value(true);
}

void GunSmithReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("The gun smith's reward has no silent form");
}

void GunSmithTierAvailableReward::Apply(Core::GameContext& ctx) {
    GunSmithModel* smith = SmithOf(ctx);
    Core::KeyBin<GunSmithCore*>& cores = ctx.GetKeyBin<GunSmithCore*>();
    // The null test has to come first, as CanUnlock is called on the same pointer; the length test
    // guards the index 0 used below.
    if (smith == nullptr || cores.iteration.length == 0 || !smith->CanUnlock(ctx, false))
        return;
    ::Orvane::Camera::FocusCameraProcess focus;
    focus.title = fmt::format("Gun Smith Tier {} unlocked", level);
    focus.position = Core::GetByIndex(cores, 0)->Position();
    Core::ExecuteProcess(ctx, focus);
}

}  // namespace Orvane::Features::GunSmith

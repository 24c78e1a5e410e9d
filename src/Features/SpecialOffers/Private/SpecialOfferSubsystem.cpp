/*
 * Hands the frame's total seconds to the SpecialOffersModel objects in the context's bin, which
 * count down and end their offers. OnAwake must run before OnUpdate, as it stores the context used
 * there.
 */
#include "Features/SpecialOffers/Private/SpecialOfferSubsystem.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Features/SpecialOffers/SpecialOffersModel.h"

namespace Orvane::Features::SpecialOffers {

void SpecialOfferSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
}

void SpecialOfferSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    const Core::Bin<SpecialOffersModel*>& models = gameContext->GetBin<SpecialOffersModel*>();
    // totalSeconds must be Unix seconds like the saved startTime, since UpdateExpiry subtracts one
    // from the other.
    for (int32_t i = 0; i < models.elems.length; ++i)
        models.elems.data[i]->UpdateExpiry(vars.totalSeconds);
}

}  // namespace Orvane::Features::SpecialOffers

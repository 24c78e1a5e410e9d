/*
 * Turns a house reward into a flag on the saved record, which makes the house available without
 * renovating it; when no A/B model is found, the flag is set as for other variants.
 */
#include "Features/House/HouseReward.h"

#include "Core/Context/GameContext.h"
#include "Features/AB/ABModel.h"
#include "Features/House/HouseRepository.h"

namespace Orvane::Features::House {

void HouseReward::Construct(Core::GameContext&) {
    icon = "House";
}

void HouseReward::Apply(Core::GameContext& ctx) {
    const auto* ab = ctx.Find<AB::ABModel>();
    if (ab != nullptr && ab->GetVariant("WithMansion") == "A")
        return;
    if (auto* repository = ctx.Find<HouseRepository>(); repository != nullptr && repository->data != nullptr)
        repository->data->available->Value(true);
}

}  // namespace Orvane::Features::House

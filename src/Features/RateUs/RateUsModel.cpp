#include "Features/RateUs/RateUsModel.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Engine/Log.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/RateUs/RateUsData.h"

namespace Orvane::Features::RateUs {

bool RateUsModel::Rated() const {
    return data != nullptr && data->rated->Value();
}

void RateUsModel::SetRate(int32_t rateValue, Core::GameContext& ctx) {
    rate.Value(rateValue);
    if (rateValue > 4)
        Rate(ctx);
}

void RateUsModel::Rate(Core::GameContext& ctx) {
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot("RateUs", "5", ctx));
    // The local platform has no store app to hand the page to: the address is logged instead.
    Engine::Log::Info(std::string("Opening the store page ").append(StorePageUrl));
    if (data != nullptr)
        data->rated->Value(true);
}

void RateUsModel::Rate(Core::GameContext& ctx, int32_t) {
    // The factory writes the opinion as an escaped JSON string: the player's text cannot break the event.
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(
                                    "RateUs", std::to_string(rate.Value()), opinion, ctx));
    if (data != nullptr)
        data->rated->Value(true);
}

}  // namespace Orvane::Features::RateUs

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Context/Var.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::RateUs {

class RateUsData;

// The game's page in the application store, where five stars send the player.
inline constexpr std::string_view StorePageUrl =
    "https://store.orvane.game/apps/orvane";

// The player's rating: five stars go to the store page, fewer open a feedback form whose text is sent
// as an analytics event. Either way the prompt is done for good.
class RateUsModel {
public:
    RateUsData* data = nullptr;
    std::string opinion;
    Core::Var<int32_t> rate;

    bool Rated() const;
    void SetRate(int32_t rateValue, Core::GameContext& ctx);
    // The five-star path.
    void Rate(Core::GameContext& ctx);
    // The feedback path: the current rate and opinion.
    void Rate(Core::GameContext& ctx, int32_t unused);
    void Send(Core::GameContext& ctx) { Rate(ctx, 0); }
    void SetOpinion(std::string text) { opinion = std::move(text); }
};

}  // namespace Orvane::Features::RateUs

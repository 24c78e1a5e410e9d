#pragma once

#include <memory>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/GunSmith/GunSmithBalance.h"

namespace Orvane::Features::GunSmith {

// Builds the gun smith balance from the progression timeline in the context (published by the item
// balance's provider, which runs first) and publishes it.
class GunSmithBalanceProvider final : public Core::DataProvider {
public:
    std::unique_ptr<GunSmithBalance> balance;

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::GunSmith

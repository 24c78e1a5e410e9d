#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::FreshBusiness {

class FreshBusinessBalance;

// "print price KIND KEY LEVEL": the price and value of one level of a business line
// ("business Woodmill/Speed 0"), a coffee upgrade ("coffee Wood/Damage 10") or an advanced training line
// at a tier ("advanced Damage/1 1"), and the advanced training's tier prices ("tier 2").
class PriceConsoleCommands {
public:
    PriceConsoleCommands() = delete;
    static void Add(const FreshBusinessBalance& balance, Core::GameContext& ctx);
    // Only when `balance` is the one the command drives.
    static void Remove(const FreshBusinessBalance& balance);
};

}  // namespace Orvane::Features::FreshBusiness

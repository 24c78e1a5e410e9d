/*
 * Runs the debug console's bike commands against the bike's model. Add attaches the repository and
 * context to a shared owner and registers the handlers, each wrapped by Guarded; Remove detaches
 * them by name. A handler goes through its refusals first, throwing a ConsoleError that carries
 * the reason, and prints what the model says after the change.
 */
#include "Features/Mounts/Private/MountConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Console/Console.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/Mounts/MountGarageReward.h"
#include "Features/Mounts/MountRepository.h"

namespace Orvane::Features::Mounts {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<MountRepository>;

// Remove passes these names to Detach, so they have to match the names in Add one for one; a
// command added there needs its entry here too.
constexpr const char* Commands[] = {"print bike", "upgrade bike", "unlock bike", "renovate garage"};

template <class Body>
Console::Handler Guarded(Body body) {
    // The handlers dereference the repository's model without a test, so they rely on running
    // while a repository with a built model is attached.
    return Driven::Guarded("the game has no bike", body);
}

const char* GarageState(const MountModel& bike) {
    // Renovation is tested first, so the offer flag counts only for a garage that is not renovated
    // yet.
    if (bike.IsBuildingUnlocked())
        return "renovated";
    return bike.data->available->Value() ? "offered" : "closed";
}

void PrintBike(Console& console, MountRepository& repository, Core::GameContext& ctx,
               const Console::Arguments&) {
    MountModel& bike = *repository.model;
    const int32_t tier = bike.GetCurrentTier();
    const auto& requirements = bike.staticData->tiersRequirement;
    // Tiers count from 1 and requirements from 0, so the entry at tier - 1 is what leads out of
    // the current tier. With two requirements, tiers 1 and 2 print progress against entries 0 and
    // 1; at tier 3 the index 2 is past the end and the text says MAX.
    const std::string progress =
        tier - 1 < static_cast<int32_t>(requirements.size())
            ? fmt::format("{}/{}", bike.TierProgress(), requirements[static_cast<size_t>(tier - 1)])
            : fmt::format("{} MAX", bike.TierProgress());
    std::string text =
        fmt::format("bike: {}, garage {}, tier {}/{} (progress {}), top speed {}, collision damage {}",
                    bike.IsUnlocked() ? "owned" : "not owned", GarageState(bike), tier,
                    bike.staticData->tiersCount, progress, bike.TopSpeed(ctx), bike.CollisionDamage(ctx));
    for (const auto& upgrade : bike.upgrades) {
        std::string next;
        // The order matters: a closed upgrade reports its opening tier before its cap is looked
        // at, and a price is asked for only when a next level can be bought at this tier.
        if (!upgrade->IsUnlocked(tier))
            next = fmt::format("opens at tier {}", upgrade->staticData->tier);
        else if (upgrade->IsMaxLevel(tier))
            next = "MAX";
        else
            next = "next " + GameResources::ToPlainCost(upgrade->GetUpgradeCost(tier, ctx));
        text += fmt::format(
            "\n  {} ({} {}): level {}/{}, value {}, {}", upgrade->staticData->key,
            Core::GetName(upgrade->staticData->type),
            upgrade->staticData->target == UpgradeTarget::Mount
                ? "bike"
                : (upgrade->staticData->target == UpgradeTarget::Character ? "character" : "businesses"),
            upgrade->Level(), upgrade->MaxLevel(tier), upgrade->statModifier->value, next);
    }
    console.Print(text);
}

void UpgradeBike(Console& console, MountRepository& repository, Core::GameContext& ctx,
                 const Console::Arguments& arguments) {
    MountModel& bike = *repository.model;
    // The command is registered with one argument as both its least and its most, so the first
    // word is there.
    const std::string& key = arguments.words[0];
    MountUpgradeModel* upgrade = bike.Upgrade(key);
    if (upgrade == nullptr)
        throw ConsoleError("the bike has no upgrade " + key);
    // The refusals run from the widest to the narrowest: garage, tier, cap, then price. The player
    // of the console thus sees the first obstacle to clear.
    if (!bike.IsBuildingUnlocked())
        throw ConsoleError("the bike's upgrades are bought in the garage, which is not renovated");
    const int32_t tier = bike.GetCurrentTier();
    if (!upgrade->IsUnlocked(tier))
        throw ConsoleError(fmt::format("{} opens at tier {}", key, upgrade->staticData->tier));
    if (upgrade->IsMaxLevel(tier))
        throw ConsoleError(
            fmt::format("{} is at its cap {} for tier {}", key, upgrade->MaxLevel(tier), tier));
    // The price is taken before the purchase, because afterwards the upgrade stands one level
    // higher. The same text serves the refusal and the success line.
    const std::string price = GameResources::ToPlainCost(upgrade->GetUpgradeCost(tier, ctx));
    if (!upgrade->TryUpgrade(ctx, tier))
        throw ConsoleError(key + " costs " + price);
    // The tier is read again here: the level just bought counts towards the tier's progress, so
    // `tier` may be out of date.
    console.Print(fmt::format("{} is at level {} for {}, the bike at tier {}", key, upgrade->Level(), price,
                              bike.GetCurrentTier()));
}

// As the big goal hands over the bike: owned, and the garage offered.
void UnlockBike(Console& console, MountRepository& repository, Core::GameContext& ctx,
                const Console::Arguments&) {
    MountModel& bike = *repository.model;
    if (bike.IsUnlocked())
        throw ConsoleError("the bike is owned already");
    bike.data->unlocked->Value(true);
    // The offer goes through the reward object, constructed with the context and then applied. The
    // line printed after it asks the model for the garage's state instead of assuming one.
    MountGarageReward offer;
    offer.Construct(ctx);
    offer.Apply(ctx);
    console.Print(fmt::format("the bike is owned, the garage {}", GarageState(bike)));
}

void RenovateGarage(Console& console, MountRepository& repository, Core::GameContext& ctx,
                    const Console::Arguments&) {
    MountModel& bike = *repository.model;
    if (bike.IsBuildingUnlocked())
        throw ConsoleError("the garage is renovated already");
    if (!bike.data->available->Value())
        throw ConsoleError("the garage is not offered yet: the bike is not owned");
    // The check comes apart from the payment so that a refusal can name the cost.
    if (!bike.CanUnlock(ctx, false))
        throw ConsoleError("the garage costs " + GameResources::ToPlainCost(bike.GetUnlockCost()));
    bike.TryUnlock(ctx, true);
    console.Print("the garage is renovated");
}

}  // namespace

void MountConsoleCommands::Add(MountRepository& repository, Core::GameContext& ctx) {
    // The owner is attached before the commands are registered, so a handler has its repository
    // from the first call on.
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print bike", ": shows the bike's tier, its upgrades' levels, values and next prices",
                       0, 0, Guarded(&PrintBike));
    console.AddCommand("upgrade bike",
                       "KEY: buys the next level of the bike upgrade KEY as the bike tab does", 1, 1,
                       Guarded(&UpgradeBike));
    console.AddCommand("unlock bike", ": gives the player the bike and offers the garage", 0, 0,
                       Guarded(&UnlockBike));
    console.AddCommand("renovate garage", ": renovates the bike garage as its renovation bar does", 0, 0,
                       Guarded(&RenovateGarage));
}

void MountConsoleCommands::Remove(const MountRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Mounts

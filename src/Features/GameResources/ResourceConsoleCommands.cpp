/*
 * Implements the console commands that list, give, pay and reward resources. Add attaches the
 * repository to Driven and registers the handlers wrapped in Guarded; Remove detaches them through
 * the same owner. The handlers that change something first look up the resource and parse the
 * amount, so a bad word throws ConsoleError before any resource is touched. The total they print
 * is read from the model afterwards.
 */
#include "Features/GameResources/ResourceConsoleCommands.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/KeyNames.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/GrantRewardCommand.h"

namespace Orvane::Features::GameResources {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

// Which repository this game's commands drive.
using Driven = Core::ConsoleOwner<ResourcesRepository>;

// Passed to Detach, so these must stay the same names that Add registers.
constexpr const char* Commands[] = {"print resources", "give", "pay", "reward"};

// The handlers are plain functions that hold no repository; Driven supplies it when a command
// runs.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no resources", body);
}

// As the wallet shows amounts, without the binary noise of the sums.
std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

// `i` must lie between 0 and iteration.length - 1, as the loop in PrintResources ensures.
const std::string& KeyAt(const ResourcesRepository& repository, int32_t i) {
    return Core::GetByIndex(*repository.staticData, i)->key;
}

ResourceModel& Configured(const ResourcesRepository& repository, const std::string& key) {
    ResourceStaticData* configuration = nullptr;
    // The lookup goes by hash, so the text is compared too: a mistyped word that happens to share
    // a resource's hash is refused instead of changing that resource.
    if (Core::TryGet(*repository.staticData, Core::StringHash(key), configuration) &&
        configuration->key == key)
        return repository.ModelOf(key);
    throw ConsoleError(fmt::format("'{}' is no resource (the resources: {})", Printable(key),
                                   Core::KeyNames(*repository.staticData)));
}

// The whole word must be one finite number above 0. "2.5" and "1e3" pass; "15x" fails because
// parsing stops at the x, "+5" because from_chars takes no plus sign, and "0", "-5", "inf" and the
// empty word fail as well.
double Amount(const std::string& word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [parsed, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || parsed != end || !std::isfinite(value) || value <= 0.0)
        throw ConsoleError(fmt::format("'{}' is no positive amount", Printable(word)));
    return value;
}

void PrintResources(Console& console, ResourcesRepository& repository, Core::GameContext&,
                    const Console::Arguments&) {
    std::string lines = "resources (* not discovered yet):";
    // Walks the static data, so resources not yet discovered are listed too, marked with *.
    for (int32_t i = 0; i < repository.staticData->iteration.length; ++i) {
        const std::string& key = KeyAt(repository, i);
        const ResourceModel& model = repository.ModelOf(key);
        lines += fmt::format("\n  {} {}{}", key, Number(model.Amount()),
                             model.data->discovered->Value() ? "" : " *");
    }
    console.Print(std::move(lines));
}

void Give(Console& console, ResourcesRepository& repository, Core::GameContext&,
          const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    // A reference to the live model, so the amount printed at the end includes what was just
    // added.
    ResourceModel& model = Configured(repository, key);
    const double amount = Amount(arguments.words[1]);
    // The same call as ResourceData::Apply makes, so listeners hear of it as of any other gain.
    Add(repository, ResourceData(key, amount));
    console.Print(fmt::format("gave {} {} (now {})", Number(amount), key, Number(model.Amount())));
}

void Pay(Console& console, ResourcesRepository& repository, Core::GameContext& ctx,
         const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    ResourceModel& model = Configured(repository, key);
    const double amount = Amount(arguments.words[1]);
    // Rented only after both words have been accepted, so a bad word leaves no list outside the
    // pool. TryBuy takes the list over and releases it whether or not the price is paid.
    std::unique_ptr<CostList> price = Core::ListPool<ResourceData>::Rent();
    Core::Add(*price, ResourceData(key, amount));
    // No store window from the console: a short amount is simply not paid.
    if (TryBuy(std::move(price), ctx, false))
        console.Print(fmt::format("paid {} {} (now {})", Number(amount), key, Number(model.Amount())));
    else
        console.Print(
            fmt::format("not paid: {} {} needed, {} held", Number(amount), key, Number(model.Amount())));
}

// Through the game's own reward flow, so that the reward pop-up shows as after a fight.
void GrantReward(Console& console, ResourcesRepository& repository, Core::GameContext& ctx,
                 const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    ResourceModel& model = Configured(repository, key);
    const double amount = Amount(arguments.words[1]);
    // Asked before the reward is built: without a runner for the command the console reports an
    // error instead of claiming a grant.
    if (ctx.GetBin<Core::ICommandRunner<Game::GrantRewardCommand>*>().elems.length == 0)
        throw ConsoleError("the game has no reward flow");
    ResourceData reward(key, amount);
    // The reward starts with only a key and an amount; this fills in its icon before it is handed
    // on.
    reward.Construct(ctx);
    Core::ExecuteImmediate(ctx, Game::GrantRewardCommand{{}, Game::Reward(std::move(reward))});
    // `reward` has been moved from by now, so the message uses `key` and `amount`. The command ran
    // at once, so the total already counts the grant.
    console.Print(fmt::format("rewarded {} {} (now {})", Number(amount), key, Number(model.Amount())));
}

}  // namespace

void ResourceConsoleCommands::Add(ResourcesRepository& repository, Core::GameContext& ctx) {
    // Attached first, because the handlers registered below get their repository from Driven.
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print resources",
                       ": lists every resource, its amount, and * where not yet discovered", 0, 0,
                       Guarded(&PrintResources));
    // The handlers of this and the next two commands read words[0] and words[1] without checking
    // the count, so the 2, 2 must stay in step with them.
    console.AddCommand("give", "RESOURCE AMOUNT: adds AMOUNT to a resource", 2, 2, Guarded(&Give));
    console.AddCommand("pay", "RESOURCE AMOUNT: pays AMOUNT of a resource if it is held", 2, 2,
                       Guarded(&Pay));
    console.AddCommand("reward", "RESOURCE AMOUNT: grants AMOUNT as a reward, with its pop-up", 2, 2,
                       Guarded(&GrantReward));
}

void ResourceConsoleCommands::Remove(const ResourcesRepository& repository) {
    // Names the repository, so that one no longer driven does not take away the commands of its
    // successor.
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::GameResources

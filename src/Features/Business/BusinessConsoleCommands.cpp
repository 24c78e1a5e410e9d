/*
 * Gives the console two commands over the businesses: one lists the models in the repository, the
 * other unlocks a business through the same BusinessReward path the game uses. Add attaches the
 * repository before registering the handlers, which are wrapped by Guarded; Remove detaches it
 * with the command names.
 */
#include "Features/Business/BusinessConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Business/BusinessReward.h"

namespace Orvane::Features::Business {

namespace {

using Engine::Console;

using Driven = Core::ConsoleOwner<BusinessRepository>;

// Must name the same commands as Add, because Remove passes this list to Detach.
constexpr const char* Commands[] = {"print businesses", "reward business"};

// Gives both handlers the same message for a game without businesses.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no businesses", body);
}

void PrintBusinesses(Console& console, BusinessRepository& repository, Core::GameContext&,
                     const Console::Arguments&) {
    std::string line = "businesses:";
    // A missing model bin is treated like an empty one and prints "businesses: none".
    const int32_t count =
        repository.businessModels != nullptr ? repository.businessModels->iteration.length : 0;
    for (int32_t i = 0; i < count; ++i) {
        const BusinessModel& model = *Core::GetByIndex(*repository.businessModels, i);
        // The comma leads the entry: types a and b give "businesses: a opened, b locked".
        line += fmt::format("{} {} {}", i > 0 ? "," : "", model.staticData->businessType,
                            model.IsUnlocked() ? "opened" : "locked");
    }
    console.Print(count > 0 ? line : line + " none");
}

void RewardBusiness(Console& console, BusinessRepository&, Core::GameContext& ctx,
                    const Console::Arguments& arguments) {
    BusinessReward reward;
    // Reading the first word unchecked relies on the command being registered with exactly one
    // argument. The key is set before Construct and Apply, which work on the filled reward.
    reward.key = arguments.words[0];
    reward.Construct(ctx);
    reward.Apply(ctx);
    console.Print(fmt::format("unlocked {}", reward.key));
}

}  // namespace

void BusinessConsoleCommands::Add(BusinessRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print businesses", ": lists the placed businesses, opened or locked", 0, 0,
                       Guarded(&PrintBusinesses));
    console.AddCommand("reward business", "KEY: unlocks a business as its reward does", 1, 1,
                       Guarded(&RewardBusiness));
}

void BusinessConsoleCommands::Remove(const BusinessRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Business

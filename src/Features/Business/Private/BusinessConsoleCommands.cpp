/*
 * Lets the debug console list the timed businesses and act on them. Add attaches the repository to
 * `Driven` and registers the handlers through Guarded; Remove detaches them by the names in
 * `Commands`. The handlers receive the repository and the context as arguments and throw a
 * ConsoleError when a model refuses. Those that act on a business go through OpenedModel and so
 * reject a locked one, except `reward business`, whose purpose is to open it.
 */
#include "Features/Business/Private/BusinessConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Business/Private/BusinessCore.h"
#include "Features/Business/Private/BusinessReward.h"
#include "Features/Business/Private/BusinessManagers.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Business {

namespace {

using Engine::Console;

using Driven = Core::ConsoleOwner<BusinessRepository>;

// These names are what Remove hands to Detach, so they must match the names registered in Add: a
// command added there needs its name here as well.
constexpr const char* Commands[] = {"print businesses", "reward business", "produce", "collect business",
                                    "upgrade timed", "manager"};

// Turns a function over the console, repository, context and arguments into a console handler. The
// text is the message for a call made when there is no repository to drive.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no businesses", body);
}

std::string BatchState(const Core::BusinessDataModel& data) {
    // A running batch is tested first, so `inUse` wins if both flags are set. With `inUse` false,
    // a true `canCollect` gives "ready" and a false one gives "idle".
    if (data.inUse->Value())
        return fmt::format("running, {} s left", data.remainingTime->Value());
    return data.canCollect->Value() ? "ready" : "idle";
}

void PrintBusinesses(Console& console, BusinessRepository& repository, Core::GameContext& ctx,
                     const Console::Arguments&) {
    std::string line = "businesses:";
    // A repository without its model bin counts as empty, so the command prints "businesses: none"
    // instead of failing.
    const int32_t count =
        repository.businessModels != nullptr ? repository.businessModels->iteration.length : 0;
    for (int32_t i = 0; i < count; ++i) {
        const BusinessModel& model = *Core::GetByIndex(*repository.businessModels, i);
        const Core::BusinessDataModel& data = *model.data;
        // The separator comes before each entry but the first. With an opened "farm" and a locked
        // "mill" the line starts "businesses: farm opened, level 1, manual, idle, no manager; mill
        // locked, level".
        line += fmt::format("{} {} {}, level {}, {}, {}, {}", i > 0 ? ";" : "", model.staticData->businessType,
                            model.IsUnlocked() ? "opened" : "locked", data.level->Value(),
                            data.automated->Value() ? "automated" : "manual", BatchState(data),
                            data.equipped->Value() ? "manager " + data.companionId->Value().value_or("") : "no manager");
    }
    if (count == 0) {
        console.Print(line + " none");
        return;
    }
    // Which buildings show their bar now (open and on screen).
    std::string bars;
    for (int32_t i = 0; i < count; ++i) {
        const BusinessModel& model = *Core::GetByIndex(*repository.businessModels, i);
        BusinessCore* core = nullptr;
        // Model and building are published under the hash of the same business type, which leads
        // from one to the other. A business without a building is left out of the bars; it is not
        // an error here.
        if (Core::TryGet(ctx.GetKeyBin<BusinessCore*>(), Core::StringHash(model.staticData->businessType), core) &&
            core != nullptr && core->businessBar != nullptr)
            bars += " " + model.staticData->businessType;
    }
    console.Print(line + "\nbars:" + (bars.empty() ? " none" : bars));
}

void RewardBusiness(Console& console, BusinessRepository&, Core::GameContext& ctx,
                    const Console::Arguments& arguments) {
    BusinessReward reward;
    reward.key = arguments.words[0];
    reward.Construct(ctx);
    // Throws for a key without a model or a building, so the line below is printed only after a
    // real unlock.
    reward.Apply(ctx);
    console.Print(fmt::format("unlocked {}", reward.key));
}

// The player acts only on a business that is open.
BusinessModel& OpenedModel(BusinessRepository& repository, const std::string& key) {
    // An unknown key throws out_of_range here, before the lock is looked at; only a known but
    // locked business gets the message below.
    BusinessModel& model = repository.ModelOf(key);
    if (!model.IsUnlocked())
        throw Engine::ConsoleError(fmt::format("the business '{}' is locked", Engine::Printable(key)));
    return model;
}

void Produce(Console& console, BusinessRepository& repository, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    BusinessModel& model = OpenedModel(repository, arguments.words[0]);
    // StartProduction answers only true or false, so the reason is worked out from the flags
    // afterwards. A batch waiting to be collected is named first, then a running one; with
    // neither, the refusal is put down to resources.
    if (!model.StartProduction(GameResources::ResourcesRepository::Of(ctx), Game::CheatVariables::TotalSeconds()))
        throw Engine::ConsoleError(fmt::format(
            "{} starts no batch: {}", model.staticData->businessType,
            model.data->canCollect->Value() ? "one waits to be collected"
            : model.data->inUse->Value()    ? "one is running"
                                            : "too few resources"));
    console.Print(fmt::format("{} produces, {} s", model.staticData->businessType, model.Speed()));
}

void CollectBusiness(Console& console, BusinessRepository& repository, Core::GameContext& ctx,
                     const Console::Arguments& arguments) {
    BusinessModel& model = OpenedModel(repository, arguments.words[0]);
    // A refusal becomes an error, so "collected" is printed only when the model has accepted the
    // call.
    if (!model.Collect(GameResources::ResourcesRepository::Of(ctx)))
        throw Engine::ConsoleError(fmt::format("{} has no batch to collect", model.staticData->businessType));
    console.Print(fmt::format("collected {}", model.staticData->businessType));
}

void UpgradeTimed(Console& console, BusinessRepository& repository, Core::GameContext& ctx,
                  const Console::Arguments& arguments) {
    BusinessModel& model = OpenedModel(repository, arguments.words[0]);
    // Calls the shared Upgrade function and not the model's own method, so an upgrade bought here
    // also counts towards the user's upgrade activity.
    if (!Upgrade(model, ctx))
        throw Engine::ConsoleError(fmt::format("{}: too few resources to upgrade", model.staticData->businessType));
    console.Print(fmt::format("{} level {}", model.staticData->businessType, model.data->level->Value()));
}

void Manager(Console& console, BusinessRepository& repository, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    BusinessModel& model = OpenedModel(repository, arguments.words[0]);
    const std::string& companion = arguments.words[1];
    // Tested before the companion lookup, so "none" always means removal, even if a companion had
    // that key.
    if (companion == "none") {
        if (!UnassignManager(model, ctx))
            throw Engine::ConsoleError(fmt::format("{} has no manager", model.staticData->businessType));
        console.Print(fmt::format("{} has no manager", model.staticData->businessType));
        return;
    }
    // CompanionOf throws on an unknown name before AssignManager is entered, so a mistyped
    // companion leaves the present manager in place.
    AssignManager(model, CompanionOf(ctx, companion), ctx);
    // Automation is read after the assignment, because it depends on the manager just given.
    console.Print(fmt::format("{} managed by {}, {}", model.staticData->businessType, companion,
                              model.data->automated->Value() ? "automated" : "manual"));
}

}  // namespace

void BusinessConsoleCommands::Add(BusinessRepository& repository, Core::GameContext& ctx) {
    // Comes before the commands are added, so a handler has its repository and context from the
    // first call on.
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print businesses",
                       ": lists the placed businesses: opened or locked, level, automation, batch, manager", 0, 0,
                       Guarded(&PrintBusinesses));
    console.AddCommand("reward business", "KEY: unlocks a business as its reward does", 1, 1,
                       Guarded(&RewardBusiness));
    console.AddCommand("produce", "KEY: starts a batch of an opened business", 1, 1, Guarded(&Produce));
    console.AddCommand("collect business", "KEY: collects the finished batch of an opened business", 1, 1,
                       Guarded(&CollectBusiness));
    console.AddCommand("upgrade timed", "KEY: buys the next level of an opened business", 1, 1,
                       Guarded(&UpgradeTimed));
    // The counts 2, 2 match what Manager reads: it takes `words[0]` and `words[1]` without
    // checking the size itself. The commands with 1, 1 rely on their count in the same way for
    // `words[0]`.
    console.AddCommand("manager", "KEY COMPANION|none: assigns a companion as the business's manager, or none",
                       2, 2, Guarded(&Manager));
}

void BusinessConsoleCommands::Remove(const BusinessRepository& repository) {
    // Called from the repository's destructor, so that the console does not go on driving a
    // repository that is being destroyed.
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Business

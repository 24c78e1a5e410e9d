/*
 * Lets the debug console list the district gates and open one by key. Add ties the commands to a
 * repository and Remove unties them by the names in Commands. Listing only reads the repository,
 * while opening goes through GatesReward, so the camera, reporting and district steps are the same
 * as for a real reward.
 */
#include "Features/Gates/Private/GatesConsoleCommands.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/Gates/GatesReward.h"

namespace Orvane::Features::Gates {

namespace {

using Engine::Console;

using Driven = Core::ConsoleOwner<GatesRepository>;

// Remove detaches by these names, so they must match the names given to AddCommand in Add.
constexpr const char* Commands[] = {"print gates", "open gate"};

// The tests run in order of precedence: ignoreProcess comes first because no kill opens such a
// gate, whatever its boss or spawner fields hold. A boss gate with bossNum 4 gives "boss 4".
std::string Opener(const GatesConfig& config) {
    if (config.ignoreProcess)
        return "reward";
    if (config.byBoss)
        return fmt::format("boss {}", config.bossNum);
    return "spawner " + config.spawner;
}

void PrintGates(Console& console, GatesRepository& repository, Core::GameContext&,
                const Console::Arguments&) {
    std::string text = "gates:";
    const int32_t count = repository.configs != nullptr ? repository.configs->iteration.length : 0;
    for (int32_t i = 0; i < count; ++i) {
        const GatesConfig& config = *Core::GetByIndex(*repository.configs, i);
        // Find makes no model, so printing leaves the repository as it was. A gate without one is
        // listed as "not placed".
        const GatesModel* model = repository.Find(config.key);
        // The open state comes from the save entry, since a gate may have been saved open and have
        // no model yet. A missing entry reads as closed.
        GatesDataModel* saved = nullptr;
        const bool open = repository.dataModels != nullptr &&
                          repository.dataModels->TryGet(config.key, saved) && saved->opened->Value();
        text += fmt::format("\n{} {}, opened by {}{}", config.key, open ? "open" : "closed", Opener(config),
                            model != nullptr ? "" : ", not placed");
    }
    console.Print(count > 0 ? text : text + " none");
}

void OpenGate(Console& console, GatesRepository& repository, Core::GameContext& ctx,
              const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    const GatesModel* before = repository.Find(key);
    const bool wasOpen = before != nullptr && before->IsOpen();
    GatesReward reward;
    reward.key = key;
    reward.Construct(ctx);
    try {
        reward.Apply(ctx);
    } catch (const std::out_of_range&) {
        // Only the exception for a key without a gate turns into a console error; others pass
        // through.
        throw Engine::ConsoleError(fmt::format("no gate has the key '{}'", Engine::Printable(key)));
    }
    console.Print(wasOpen ? fmt::format("{} is open already", key) : fmt::format("opened {}", key));
}

}  // namespace

void GatesConsoleCommands::Add(GatesRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    constexpr const char* missing = "the game has no gates";
    console.AddCommand("print gates", ": lists the district gates, open or closed, and what opens each", 0, 0,
                       Driven::Guarded(missing, &PrintGates));
    console.AddCommand("open gate", "KEY: opens a district gate as its reward does", 1, 1,
                       Driven::Guarded(missing, &OpenGate));
}

void GatesConsoleCommands::Remove(const GatesRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Gates

/*
 * Adds two console commands for looking at and driving quests, and takes them away again. The
 * handlers capture nothing: they reach the game through a context pointer kept in a runtime slot,
 * which has to be set before either command is run.
 */
#include "Features/Quests/Private/QuestConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Features/Quests/QuestModel.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Quests {

namespace {

using Engine::Console;

// Removal walks this list, so each name must match the one given to AddCommand.
constexpr const char* Commands[] = {"print quests", "trigger quest"};

struct Driven {
    Core::GameContext* ctx = nullptr;
};

void PrintQuests(Console& console) {
    const Core::Bin<QuestModel*>& running = Engine::Runtime::Slot<Driven>().ctx->GetBin<QuestModel*>();
    std::string line = "quests:";
    for (int32_t i = 0; i < running.elems.length; ++i) {
        const QuestModel& quest = *running.elems.data[i];
        line += fmt::format("{} {} step {} progress {}", i > 0 ? "," : "", quest.staticData->key,
                            quest.step(), Core::FloatExtension::Format(quest.progress()));
    }
    console.Print(running.elems.length > 0 ? line : line + " none");
}

}  // namespace

void AddQuestConsoleCommands(Core::GameContext& ctx) {
    Engine::Runtime::Slot<Driven>().ctx = &ctx;
    Console& console = Console::Current();
    console.AddCommand("print quests", ": lists the quests with their steps and progress", 0, 0,
                       [](Console& c, const Console::Arguments&) { PrintQuests(c); });
    console.AddCommand(
        "trigger quest", "KEY PROGRESS: adds progress to a quest", 2, 2,
        [](Console& c, const Console::Arguments& a) {
            const double progress = Engine::ReadNumber(a.words[1]);
            // KEY is hashed and looked up among the triggers that current steps wait for, so it is
            // a step's trigger and not the quest's own key. The line printed afterwards echoes the
            // request, whether or not a quest took the progress.
            Core::Execute(*Engine::Runtime::Slot<Driven>().ctx,
                          QuestTriggerCommand{{}, Core::StringHash(a.words[0]), progress});
            c.Print(fmt::format("trigger {} +{}", a.words[0], Core::FloatExtension::Format(progress)));
        });
}

void RemoveQuestConsoleCommands(const Core::GameContext& ctx) {
    // The slot holds one context. If another game has registered since, the commands belong to it
    // and stay.
    if (Engine::Runtime::TryCurrent() == nullptr || Engine::Runtime::Slot<Driven>().ctx != &ctx)
        return;
    Engine::Runtime::Slot<Driven>() = Driven{};
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::Quests

/*
 * Answers a console command by reading what the income estimate has already stored: the resources'
 * gps values, the business bin and the spawner bin, all reached through the game context. Nothing
 * is recalculated or changed, so the printout is as fresh as the last update. Adding attaches the
 * owner and its context first and then registers the handler; removing detaches that owner with
 * the list of command names.
 */
#include "Features/Income/Private/IncomeConsoleCommands.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Income/LiveIncomeSubsystem.h"

namespace Orvane::Features::Income {

namespace {

using Engine::Console;

using Driven = Core::ConsoleOwner<const LiveIncomeSubsystem>;

// Handed to Detach on removal. The name is spelled out again in AddCommand, so the two strings
// must stay the same.
constexpr const char* Commands[] = {"print income"};

// A difficulty outside the three named ones falls to the default and reads "None".
std::string_view DifficultyName(Enemies::Difficulty difficulty) {
    switch (difficulty) {
        case Enemies::Difficulty::Easy:
            return "Easy";
        case Enemies::Difficulty::Normal:
            return "Normal";
        case Enemies::Difficulty::Hard:
            return "Hard";
        default:
            return "None";
    }
}

// Builds the whole text first and prints it in one call. The owner and the arguments are unused,
// since the figures come from the context.
void PrintIncome(Console& console, const LiveIncomeSubsystem&, Core::GameContext& ctx,
                 const Console::Arguments&) {
    const GameResources::ResourcesRepository& resources = GameResources::ResourcesRepository::Of(ctx);
    std::string text =
        fmt::format("income: Money {} per second", resources.ModelOf("Money").data->gps->Value());
    Core::KeyBin<FreshBusiness::FreshBusinessModel*>& businesses =
        ctx.GetKeyBin<FreshBusiness::FreshBusinessModel*>();
    text += "\nbusiness outputs:";
    // The separator is empty for the first entry, so two outputs read " wood 5, ore 2". Two
    // businesses with the same output print the same resource rate twice, not a share each.
    for (int32_t i = 0; i < businesses.iteration.length; ++i) {
        const std::string& output = Core::GetByIndex(businesses, i)->staticData->outRes;
        text +=
            fmt::format("{} {} {}", i > 0 ? "," : "", output, resources.ModelOf(output).data->gps->Value());
    }
    if (businesses.iteration.length == 0)
        text += " none";
    Core::KeyBin<Enemies::EnemySpawnModel*>& spawners = ctx.GetKeyBin<Enemies::EnemySpawnModel*>();
    text += "\nspawners:";
    for (int32_t i = 0; i < spawners.iteration.length; ++i) {
        const Enemies::EnemySpawnModel& spawner = *Core::GetByIndex(spawners, i);
        // A spawner without static data is still listed, under "?", so its difficulty and rate
        // stay visible.
        text += fmt::format("{} {} {} ({} Money per second)", i > 0 ? "," : "",
                            spawner.staticData != nullptr ? spawner.staticData->key : std::string("?"),
                            DifficultyName(spawner.difficulty.Value()), spawner.currentGps);
    }
    if (spawners.iteration.length == 0)
        text += " none";
    console.Print(std::move(text));
}

}  // namespace

void AddIncomeConsoleCommands(Core::GameContext& ctx, const LiveIncomeSubsystem& owner) {
    Driven::Attach(owner, ctx);
    Console::Current().AddCommand(
        "print income",
        ": prints the income per second of Money and of each business output, and how hard each spawner is",
        0, 0, Driven::Guarded("the game has no income estimate", &PrintIncome));
}

void RemoveIncomeConsoleCommands(const LiveIncomeSubsystem& owner) {
    Driven::Detach(owner, Commands);
}

}  // namespace Orvane::Features::Income

/*
 * Adds a console command that prints a modification's numbers without touching the save. The
 * command builds a throwaway record and runs the real model over it, so the printed values come
 * from the same code as the game's. Add ties the command to a balance and a context, which the
 * handler reads back at each call, and Remove unties them.
 */
#include "Features/WeaponMods/WeaponModConsoleCommands.h"

#include <fmt/format.h>

#include <string>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/KeyNames.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/WeaponMods/WeaponModModel.h"

namespace Orvane::Features::WeaponMods {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

using Driven = Core::ConsoleOwner<WeaponModBalance>;

// Works on the attached context and balance; the command is registered with exactly three
// arguments, so the three words can be indexed directly.
void PrintMod(Console& console, const Console::Arguments& arguments) {
    const Driven& driven = Driven::Current();
    const std::string& key = arguments.words[0];
    WeaponModConfig* config = nullptr;
    // The bin is keyed by hash, so the found config's own key is compared too: an unknown word
    // that happens to share a hash is still refused.
    if (!Core::TryGet(driven.ctx->GetKeyBin<WeaponModConfig*>(), Core::StringHash(key), config) ||
        config == nullptr || config->key != key)
        throw ConsoleError(fmt::format("'{}' is no weapon modification (the modifications: {})",
                                       Printable(key),
                                       Core::KeyNames(driven.ctx->GetKeyBin<WeaponModConfig*>())));
    const int32_t rarity =
        Engine::ReadWholeNumber(arguments.words[1], 0, static_cast<int32_t>(Inventory::LastRarity), "rarity");
    const int32_t level = Engine::ReadWholeNumber(arguments.words[2], 1, 100000, "level");

    // The record is declared before the model, so the model goes first and ends its subscription
    // while the record still exists.
    WeaponModData record;
    record.key->SetWithoutNotify(key);
    record.rarity->SetWithoutNotify(rarity);
    record.level->SetWithoutNotify(level);
    WeaponModModel mod;
    mod.Init(&record, config, driven.owner);

    std::string text = fmt::format("mod {} rarity {} level {}:", key, rarity, level);
    for (const auto& modifier : mod.statModifiers)
        text += fmt::format("\n  {} ({}) {}", modifier->name,
                            Core::GetName(static_cast<Core::StatType>(modifier->statType)),
                            Core::FloatExtension::Format(modifier->value));
    // The level may be typed above the cap, for example 500 at a rarity that ends at 200; it then
    // counts as the maximum and no price is computed.
    if (mod.IsMaxLevel()) {
        text += "\nnext level: none";
    } else {
        std::unique_ptr<GameResources::CostList> cost = mod.GetUpgradeCost();
        // The model has a balance here, so its price list holds exactly one entry and index 0
        // exists.
        text += fmt::format("\nnext level: {} {}", cost->data[0].key,
                            Core::FloatExtension::Format(cost->data[0].value));
        // The list is rented from the pool, so it goes back once its text has been made.
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    }
    text += fmt::format("\nmax level: {}", mod.MaxLevel());
    console.Print(std::move(text));
}

}  // namespace

void WeaponModConsoleCommands::Add(WeaponModBalance& balance, Core::GameContext& ctx) {
    // Attached before the command is registered, since PrintMod relies on Driven::Current().
    Driven::Attach(balance, ctx);
    Console::Current().AddCommand("print mod", "KEY RARITY LEVEL: prints a weapon modification's numbers", 3,
                                  3, &PrintMod);
}

void WeaponModConsoleCommands::Remove(const WeaponModBalance& balance) {
    // Must repeat the name given to AddCommand, as Detach is told by name which commands belong to
    // this owner.
    constexpr const char* Commands[] = {"print mod"};
    Driven::Detach(balance, Commands);
}

}  // namespace Orvane::Features::WeaponMods

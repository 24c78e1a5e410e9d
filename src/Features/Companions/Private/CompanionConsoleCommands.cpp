/*
 * Carries out the debug console's crew commands through the crew, its models and the resource
 * repository. A handler finds the crew in the context, turns the typed key into a model, tests
 * what could forbid the action and prints the outcome. Refusals are thrown as ConsoleError. Add
 * attaches the repository and context before it registers the handlers, and Remove detaches them
 * by name.
 */
#include "Features/Companions/Private/CompanionConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/Companions/CompanionRepository.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Companions {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<CompanionRepository>;

// Detach works from this list, so a command registered in Add needs its name here as well.
constexpr const char* Commands[] = {"print companions", "give companion", "upgrade companion", "evolve companion",
                                    "equip companion"};

// Adapts a body that also takes the repository and the context to the console's handler type.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no crew", body);
}

// Looks the crew up on each call, so no command keeps a pointer to it between runs; a context
// without a crew ends the command.
CompanionCrew& Crew(Core::GameContext& ctx) {
    CompanionCrew* crew = ctx.Find<CompanionCrew>();
    if (crew == nullptr)
        throw ConsoleError("the game has no player to own a crew");
    return *crew;
}

// Puts the separator before each key but the first: companions a and b give "a, b", and an empty
// crew gives an empty string.
std::string Names(const CompanionCrew& crew) {
    std::string names;
    for (const auto& model : crew.companionModels)
        names += (names.empty() ? "" : ", ") + model->Key();
    return names;
}

// Turns a typed key into a model or ends the command, listing the valid keys in the error. The
// typed word passes through Printable before it is echoed.
CompanionModel& Companion(CompanionCrew& crew, const std::string& key) {
    CompanionModel* model = crew.GetCompanion(key);
    if (model == nullptr)
        throw ConsoleError(fmt::format("'{}' is no companion (the companions: {})", Engine::Printable(key),
                                       Names(crew)));
    return *model;
}

double Held(Core::GameContext& ctx, const std::string& resource) {
    return GameResources::ResourcesRepository::Of(ctx).ModelOf(resource).Amount();
}

void PrintCompanions(Console& console, CompanionRepository&, Core::GameContext& ctx, const Console::Arguments&) {
    CompanionCrew& crew = Crew(ctx);
    std::string text = "companions:";
    for (const auto& model : crew.companionModels) {
        // Stays null for an unequipped companion, which is what the line's last column tests.
        const CompanionSlotModel* slot = model->IsEquipped() ? crew.GetSlotOf(model->Key()) : nullptr;
        text += fmt::format("\n  {} {} level {} copies {} evolution {} damage {} {}{}", model->Key(),
                            Game::RarityName(model->Rarity()), model->Level(),
                            Core::FloatExtension::Format(Held(ctx, model->staticData->currencyKey)),
                            model->data->evolution->Value(), Core::FloatExtension::Format(model->Damage()),
                            slot != nullptr ? fmt::format("slot {}", slot->Num()) : std::string("unequipped"),
                            model->IsUnlocked() ? "" : " (locked)");
    }
    text += "\nslots:";
    // Locked is tested first, so only a slot already bought shows its companion or "empty".
    for (const auto& slot : crew.companionSlots)
        text += fmt::format(" {}={}", slot->Num(),
                            !slot->IsUnlocked() ? std::string("locked")
                                                : (slot->IsEquipped() ? slot->CompanionKey() : std::string("empty")));
    // Fixed at four decimals: 12.5 prints as 12.5000.
    text += fmt::format("\ncrew dps {:.4f}", crew.EquippedDps());
    console.Print(text);
}

void GiveCompanion(Console& console, CompanionRepository&, Core::GameContext& ctx,
                   const Console::Arguments& arguments) {
    CompanionModel& model = Companion(Crew(ctx), arguments.words[0]);
    const int32_t copies = Engine::ReadWholeNumber(arguments.words[1], 1, 1000000, "copies");
    // The copies go in before the unlock is tried, because the first of them is what unlocks a
    // locked companion.
    GameResources::Add(GameResources::ResourcesRepository::Of(ctx),
                       GameResources::ResourceData(model.staticData->currencyKey, copies));
    // Taken before TryUnlock; afterwards a newly unlocked companion would look as if it had been
    // open all along.
    const bool wasLocked = !model.IsUnlocked();
    model.TryUnlock(ctx);
    console.Print(fmt::format("gave {} {}{}: {} copies held", model.Key(), copies, wasLocked ? ", unlocked" : "",
                              Core::FloatExtension::Format(Held(ctx, model.staticData->currencyKey))));
}

void UpgradeCompanion(Console& console, CompanionRepository&, Core::GameContext& ctx,
                      const Console::Arguments& arguments) {
    CompanionModel& model = Companion(Crew(ctx), arguments.words[0]);
    // Locked and highest level are ruled out first, so a refusal by TryUpgrade can be reported as
    // a matter of price.
    if (!model.IsUnlocked())
        throw ConsoleError(model.Key() + " is locked");
    if (model.IsMaxLevel())
        throw ConsoleError(model.Key() + " is at the highest level");
    // Fetched before the upgrade for use in the refusal text; RentedCost holds the list until the
    // function is left, by the throw too.
    const GameResources::RentedCost price{model.GetCost()};
    if (!model.TryUpgrade(ctx))
        throw ConsoleError(fmt::format("cannot pay {} for {} now", GameResources::CostText(*price.cost), model.Key()));
    console.Print(fmt::format("{} level {} damage {}", model.Key(), model.Level(),
                              Core::FloatExtension::Format(model.Damage())));
}

void EvolveCompanion(Console& console, CompanionRepository&, Core::GameContext& ctx,
                     const Console::Arguments& arguments) {
    CompanionModel& model = Companion(Crew(ctx), arguments.words[0]);
    // CanEvo decides and the figures explain: 3 copies against a requirement of 5 at evolution 1
    // read "3/5 copies at evolution 1".
    if (!model.CanEvo())
        throw ConsoleError(fmt::format("{} cannot evolve: {}/{} copies at evolution {}", model.Key(),
                                       model.data->copies->Value(),
                                       CompanionBalance::GetEvoReq(model.data->evolution->Value()),
                                       model.data->evolution->Value()));
    model.TryEvo();
    console.Print(fmt::format("{} evolution {}", model.Key(), model.data->evolution->Value()));
}

void EquipCompanion(Console& console, CompanionRepository&, Core::GameContext& ctx,
                    const Console::Arguments& arguments) {
    CompanionCrew& crew = Crew(ctx);
    CompanionModel& model = Companion(crew, arguments.words[0]);
    // The upper bound follows the crew's slot count, so three slots allow 0 to 2, and the number
    // can index companionSlots directly. The size is cast before the subtraction, which keeps the
    // arithmetic signed.
    const int32_t index = Engine::ReadWholeNumber(arguments.words[1], 0,
                                                  static_cast<int32_t>(crew.companionSlots.size()) - 1, "slot");
    // Tested before the slot is bought, so a locked companion cannot cost the player a slot's
    // price.
    if (!model.IsUnlocked())
        throw ConsoleError(model.Key() + " is locked");
    CompanionSlotModel& slot = *crew.companionSlots[static_cast<std::size_t>(index)];
    if (!slot.IsUnlocked()) {
        // Asked before buying, so a refusal leaves the crew as it was.
        if (!slot.CanUnlock(ctx, false, false))
            throw ConsoleError(fmt::format("cannot buy slot {} now", index));
        slot.TryUnlock(ctx, false);
    }
    // One companion in one slot: it leaves where it stood, and the slot's occupant leaves it.
    if (model.IsEquipped())
        crew.UnequipCompanion(model);
    // Read after the companion has left its old slot: if that was this very slot, there is no
    // occupant left to remove.
    if (slot.IsEquipped())
        if (CompanionModel* occupant = crew.GetCompanion(slot.CompanionKey()))
            slot.Unequip(*occupant);
    slot.Equip(model);
    console.Print(fmt::format("equipped {} in slot {}", model.Key(), index));
}

}  // namespace

// The two numbers after each help text bound the count of words that may follow the command's
// name, which is why the handlers index arguments.words without checking its size.
void CompanionConsoleCommands::Add(CompanionRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print companions",
                       ": lists the companions (key, rarity, level, copies, damage, slot), the slots and the crew's DPS",
                       0, 0, Guarded(&PrintCompanions));
    console.AddCommand("give companion", "KEY COPIES: gives copies of a companion, unlocking it with the first", 2,
                       2, Guarded(&GiveCompanion));
    console.AddCommand("upgrade companion", "KEY: buys a companion's next level", 1, 1, Guarded(&UpgradeCompanion));
    console.AddCommand("evolve companion", "KEY: spends a companion's copies on its next evolution", 1, 1,
                       Guarded(&EvolveCompanion));
    console.AddCommand("equip companion", "KEY SLOT: puts a companion in crew slot 0, 1 or 2, buying the slot if locked",
                       2, 2, Guarded(&EquipCompanion));
}

// Called from both the repository's Dispose and its destructor, so it can run twice for one
// repository.
void CompanionConsoleCommands::Remove(const CompanionRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Companions

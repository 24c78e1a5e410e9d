/*
 * Registers console commands that list and change the player's stats, items and slots, working on
 * the repository that Add attaches. The handlers are plain functions and reach that repository
 * through Driven::Current, not through captured state. Each one calls Player first, which throws
 * when there is no repository or model, so the code after it can dereference the owner. Bad words
 * typed by the user end as a ConsoleError whose text names the accepted values or where to find
 * them.
 */
#include "Features/Inventory/Private/PlayerConsoleCommands.h"

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyNames.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/Inventory/InventorySlotsUnlockReward.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemStaticData.h"

namespace Orvane::Features::Inventory {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

using Driven = Core::ConsoleOwner<PlayerRepository>;

// Remove passes this list to Detach, so it has to hold the same names that Add registers. A new
// command needs an entry in both places.
constexpr const char* Commands[] = {"print stats", "print items", "give item",
                                    "equip",       "print slots", "reward slots"};

// Looks the model up afresh for each command, so no handler keeps a reference from an earlier run.
// The result is borrowed from the repository.
PlayerModel& Player() {
    const Driven& driven = Driven::Current();
    if (driven.owner == nullptr || driven.owner->model == nullptr)
        throw ConsoleError("the game has no player");
    return *driven.owner->model;
}

// Accepts a rarity by exact, case-sensitive name or by number from 0 to LastRarity. The names are
// collected while searching, so the list is complete by the time an error needs it.
Rarity ReadRarity(const std::string& word) {
    std::string names;
    for (const auto& entry : RarityNames) {
        if (word == entry.name)
            return entry.value;
        names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
    }
    // The number reader's own error is replaced, because a misspelt name also ends up here and the
    // user should see the valid names too.
    try {
        return static_cast<Rarity>(
            Engine::ReadWholeNumber(word, 0, static_cast<int32_t>(LastRarity), "rarity"));
    } catch (const ConsoleError&) {
        throw ConsoleError(fmt::format("'{}' is no rarity ({}, or their numbers 0 to {})", Printable(word),
                                       names, static_cast<int32_t>(LastRarity)));
    }
}

void PrintStats(Console& console, const Console::Arguments&) {
    PlayerModel& player = Player();
    std::string text = "stats:";
    for (const auto& stat : player.ownedStats)
        text += fmt::format("\n  {} {}{}", stat->name, Core::FloatExtension::Format(stat->Value()),
                            stat->hide ? " (hidden)" : "");
    // The DPS and health figures can throw. Since the text is printed only at the end, a failure
    // gives the error alone and no half-finished list.
    try {
        text += fmt::format("\ndps {:.4f}\nehp {:.4f}", player.GetDps(), player.GetEffectiveHealth());
    } catch (const std::exception& e) {
        throw ConsoleError(e.what());
    }
    console.Print(std::move(text));
}

void GiveItem(Console& console, const Console::Arguments& arguments) {
    // Called only for its check: it throws before the next line dereferences the owner.
    Player();
    PlayerRepository& players = *Driven::Current().owner;
    const std::string& key = arguments.words[0];
    const Rarity rarity = ReadRarity(arguments.words[1]);
    const int32_t level = Engine::ReadWholeNumber(arguments.words[2], 1, 100000, "level");
    // Tiers start at 1 while rarities start at 0, so rarity 0 gives tier 1 and rarity 3 gives tier
    // 4.
    const int32_t tier = static_cast<int32_t>(rarity) + 1;
    // An out_of_range from in here is reported as an unknown item key, along with the known ones.
    // Other exceptions pass through unchanged.
    try {
        const Items::ItemModel& item = players.CreateItem(key, rarity, level, tier, false);
        console.Print(fmt::format("gave {} rarity {} level {} tier {}: {}", key, static_cast<int32_t>(rarity),
                                  level, tier, item.uid));
    } catch (const std::out_of_range&) {
        throw ConsoleError(
            fmt::format("'{}' is no item (the items: {})", Printable(key),
                        Core::KeyNames(Driven::Current().ctx->GetKeyBin<Items::ItemStaticData*>())));
    }
}

// The rarity printed is the one derived from the item's tier.
void PrintItems(Console& console, const Console::Arguments&) {
    const PlayerModel& player = Player();
    std::string text = "items:";
    for (const auto& item : player.itemModels)
        text +=
            fmt::format("\n  {} {} {} level {}{}", item->uid, item->Key(), RarityName(item->RarityFromTier()),
                        item->Level(), item->equipped ? " equipped" : "");
    console.Print(player.itemModels.empty() ? text + " none" : std::move(text));
}

// An owned item by its uid; "last" is the one given most recently.
Items::ItemModel* OwnedItem(const PlayerModel& player, const std::string& word) {
    // The word "last" is tested before any uid lookup. It relies on new items being appended to
    // itemModels, and gives null when the player owns nothing, as an unknown uid is expected to.
    if (word == "last")
        return player.itemModels.empty() ? nullptr : player.itemModels.back().get();
    return player.FindItem(word);
}

void Equip(Console& console, const Console::Arguments& arguments) {
    PlayerModel& player = Player();
    Items::ItemModel* item = OwnedItem(player, arguments.words[0]);
    if (item == nullptr)
        throw ConsoleError(
            fmt::format("the player owns no item '{}' (print items lists the uids; equip last "
                        "takes the latest given)",
                        Printable(arguments.words[0])));
    try {
        Driven::Current().owner->EquipItem(*item);
    } catch (const std::exception& e) {
        throw ConsoleError(e.what());
    }
    // The slot is looked up after equipping, so the message names the place where the item really
    // ended up, or "no slot" when none holds it.
    const ItemSlotModel* slot = player.GetSlotById(item->uid);
    console.Print(fmt::format("equipped {} {} in {}", item->Key(), item->uid,
                              slot != nullptr ? slot->staticData->key : std::string("no slot")));
}

void PrintSlots(Console& console, const Console::Arguments&) {
    const PlayerModel& player = Player();
    std::string text = "slots:";
    for (const auto& slot : player.slotModels)
        text += fmt::format(" {} {}{};", slot->staticData->key, slot->IsLocked() ? "locked" : "unlocked",
                            slot->data->needToPresent->Value() ? " to present" : "");
    // Each slot's entry ends in a semicolon; this drops the one after the last slot.
    text.pop_back();
    console.Print(std::move(text));
}

// Goes through the real reward object instead of touching the slots, so the console has the same
// effect as the reward. The slot type must be set before Construct, and Construct runs before
// Apply.
void RewardSlots(Console& console, const Console::Arguments& arguments) {
    Player();
    const std::string& word = arguments.words[0];
    std::string names;
    for (const auto& entry : Items::ItemTypeNames) {
        if (word == entry.name) {
            InventorySlotsUnlockReward reward;
            reward.SlotType = entry.value;
            reward.Construct(*Driven::Current().ctx);
            reward.Apply(*Driven::Current().ctx);
            console.Print(fmt::format("unlocked the {} slots", entry.name));
            return;
        }
        names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
    }
    // Reached only when no name matched, so names holds the full list by now.
    throw ConsoleError(fmt::format("'{}' is no item type ({})", Printable(word), names));
}

}  // namespace

// Attaches the repository before registering anything, since the handlers depend on it. They index
// arguments.words without checking its size, so the argument counts given here must cover what
// they read: three words for "give item", one for "equip" and "reward slots".
void PlayerConsoleCommands::Add(PlayerRepository& players, Core::GameContext& ctx) {
    Driven::Attach(players, ctx);
    Console& console = Console::Current();
    console.AddCommand("print stats", ": lists the player's stats, then DPS and effective health", 0, 0,
                       &PrintStats);
    console.AddCommand("print items", ": lists the owned items: uid, key, rarity, level, equipped", 0, 0,
                       &PrintItems);
    console.AddCommand("give item", "KEY RARITY LEVEL: gives a new item and prints its uid", 3, 3, &GiveItem);
    console.AddCommand("equip", "UID|last: equips an owned item, or the latest given", 1, 1, &Equip);
    console.AddCommand("print slots", ": lists the equipment slots, locked or not", 0, 0, &PrintSlots);
    console.AddCommand("reward slots", "TYPE: unlocks the item type's slots as their reward does", 1, 1,
                       &RewardSlots);
}

// Counterpart of Add. The attached state holds pointers to the repository and the context, so this
// must run before either is destroyed.
void PlayerConsoleCommands::Remove(const PlayerRepository& players) {
    Driven::Detach(players, Commands);
}

}  // namespace Orvane::Features::Inventory

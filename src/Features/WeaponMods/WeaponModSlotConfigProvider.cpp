/*
 * Owns the modification balance and configs and publishes pointers to them in the game context.
 * Provide fills the bins and adds the console command; Dispose undoes both, and the destructor
 * removes the command again in case Dispose was not called.
 */
#include "Features/WeaponMods/WeaponModSlotConfigProvider.h"

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/WeaponMods/Private/WeaponModConsoleCommands.h"

namespace Orvane::Features::WeaponMods {

// Copies the shared tables, as the bins take pointers to non-const configs. The vectors must not
// grow or shrink after Provide, or the published pointers would dangle.
WeaponModSlotConfigProvider::WeaponModSlotConfigProvider()
    : slots_(WeaponModSlotConfigs().begin(), WeaponModSlotConfigs().end()),
      mods_(WeaponModConfigs().begin(), WeaponModConfigs().end()) {}

WeaponModSlotConfigProvider::~WeaponModSlotConfigProvider() {
    WeaponModConsoleCommands::Remove(balance);
}

void WeaponModSlotConfigProvider::ReadData(const Engine::AssetNode& node) {
    if (std::optional<Engine::AssetNode> asset = node.OptionalField("balance"))
        balance.ReadData(*asset);
}

Engine::Task<void> WeaponModSlotConfigProvider::Provide(Core::GameContext& ctx) {
    // Published through `publications_`, so that one Withdraw call takes back the balance and all
    // the configs.
    publications_.Slot<WeaponModBalance>(ctx, &balance);
    Core::KeyBin<WeaponModSlotConfig*>& slotBin = ctx.GetKeyBin<WeaponModSlotConfig*>();
    for (WeaponModSlotConfig& slot : slots_)
        publications_.ToKeyBin(slotBin, Core::StringHash(slot.key), &slot);
    Core::KeyBin<WeaponModConfig*>& modBin = ctx.GetKeyBin<WeaponModConfig*>();
    for (WeaponModConfig& mod : mods_)
        publications_.ToKeyBin(modBin, Core::StringHash(mod.key), &mod);
    WeaponModConsoleCommands::Add(balance, ctx);
    // Nothing is awaited, but the co_return makes this a coroutine, as the Task result needs.
    co_return;
}

void WeaponModSlotConfigProvider::Dispose(Core::GameContext&) {
    // The command goes first, as it looks configs up in the bins that are emptied next.
    WeaponModConsoleCommands::Remove(balance);
    publications_.Withdraw();
}

}  // namespace Orvane::Features::WeaponMods

/*
 * Enters the inventory's parts in the registries the rest of the game builds from. Data providers
 * and subsystems are registered by type alone, under the base class that names their registry.
 * Windows pair a presenter type with the function that builds its layout, and the repeated pieces
 * inside windows are registered as templates under keys. Only function addresses are handed over,
 * so no window, cell or row is built by these calls.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Inventory/PlayerSkins.h"
#include "Features/Inventory/Private/InventoryPresenter.h"
#include "Features/Inventory/Private/CompanionUpdateSubsystem.h"
#include "Features/Inventory/Private/CompanionsViewSubsystem.h"
#include "Features/Inventory/Private/InventoryViewSubsystem.h"
#include "Features/Inventory/Private/ItemPresenter.h"
#include "Features/Inventory/Private/ItemSlotUnlockPresenter.h"
#include "Features/Inventory/Private/StatsPresenters.h"
#include "Features/Inventory/Private/WeaponModPresenter.h"
#include "Features/Inventory/RenderTextureProvider.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Inventory {

void RegisterInventory() {
    // No instance is passed: the provider's type goes into the registry of DataProvider, so a new
    // provider needs its own line here.
    Core::TypeRegistry<Core::DataProvider>::Register<PlayerStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SlotStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<SkinStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<RenderTextureProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InventoryViewSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CompanionsViewSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CompanionUpdateSubsystem>();
    UI::RegisterWindow<InventoryPresenter>(&BuildInventoryWindow);
    // The key comes from the presenter that uses the template, so the key has one definition and a
    // renamed key needs no change here.
    Engine::Templates::RegisterBuiltIn(InventoryPresenter::CellKey, &BuildInventoryItemCell);
    Engine::Templates::RegisterBuiltIn(InventoryPresenter::FilterKey, &BuildInventoryFilterToggle);
    Engine::Templates::RegisterBuiltIn(InventoryPresenter::CounterKey, &BuildInventoryCounter);
    UI::RegisterWindow<ItemPresenter>(&BuildItemWindow);
    Engine::Templates::RegisterBuiltIn(ItemPresenter::StatRowKey, &BuildItemStatRow);
    Engine::Templates::RegisterBuiltIn(ItemPresenter::PerkRowKey, &BuildItemPerkRow);
    Engine::Templates::RegisterBuiltIn(ItemPresenter::ModSlotKey, &BuildItemModSlot);
    UI::RegisterWindow<WeaponModPresenter>(&BuildWeaponModWindow);
    UI::RegisterWindow<ItemSlotUnlockPresenter>(&BuildItemSlotUnlockWindow);
    UI::RegisterWindow<StatsPresenter>(&BuildStatsWindow);
    Engine::Templates::RegisterBuiltIn(StatsPresenter::RowKey, &BuildStatRow);
    UI::RegisterWindow<StatInfoPresenter>(&BuildStatInfoWindow);
    Engine::Templates::RegisterBuiltIn(WeaponModPresenter::TabKey, &BuildWeaponModTab);
    // This CellKey belongs to WeaponModPresenter and is a separate constant from
    // InventoryPresenter's, with its own builder.
    Engine::Templates::RegisterBuiltIn(WeaponModPresenter::CellKey, &BuildWeaponModCell);
}

}  // namespace Orvane::Features::Inventory

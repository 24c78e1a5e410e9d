/*
 * Enters the merge building's config provider, initialize command, window and cell templates in
 * their registries, passing types and builder functions rather than finished objects.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/ItemsMerge/ItemsMergeInitializeCommand.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/ItemsMerge/Private/ItemsMergePresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::ItemsMerge {

void RegisterItemsMerge() {
    Core::TypeRegistry<Core::DataProvider>::Register<ItemsMergeConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemsMergeInitializeCommandRunner>();
    UI::RegisterWindow<ItemsMergePresenter>(&BuildItemsMergeWindow);
    // Both templates are registered under the presenter's own constants, so a changed key needs no
    // edit here.
    Engine::Templates::RegisterBuiltIn(ItemsMergePresenter::SlotKey, &BuildItemsMergeSlot);
    Engine::Templates::RegisterBuiltIn(ItemsMergePresenter::CellKey, &BuildItemsMergeCell);
}

}  // namespace Orvane::Features::ItemsMerge

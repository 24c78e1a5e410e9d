#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/GangHire/GangHireRepository.h"
#include "Features/GangHire/GangUnitsHireSubsystem.h"
#include "Features/GangHire/Private/GangUnitHirePresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::GangHire {

// Known to the asset lists and the window manager, but no list names them: the hire never starts.
void RegisterGangHire() {
    Core::TypeRegistry<Core::DataProvider>::Register<GangUnitsProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<GangUnitsHireSubsystem>();
    UI::RegisterWindow<GangUnitHirePresenter>(&BuildGangUnitHireWindow);
    Engine::Templates::RegisterBuiltIn(GangUnitHirePresenter::UnitItemKey, &BuildGangUnitItem);
    Engine::Templates::RegisterBuiltIn(GangUnitHirePresenter::QueueItemKey, &BuildGangQueueItem);
}

}  // namespace Orvane::Features::GangHire

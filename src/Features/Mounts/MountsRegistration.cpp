#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Mounts/MountApplyUpgradesCommand.h"
#include "Features/Mounts/MountGarageInitCommand.h"
#include "Features/Mounts/Private/MountConfigProvider.h"
#include "Features/Mounts/Private/MountCore.h"
#include "Features/Mounts/Private/MountPresenter.h"
#include "Features/Mounts/Private/MountRunners.h"
#include "Features/Mounts/Private/MountView.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Mounts {

void RegisterMounts() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Core::TypeRegistry<Core::DataProvider>::Register<MountCoreProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<MountConfigProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<MountsViewDataProvider>();
    Subsystems::Register<MountsInitializeCommandRunner>();
    Subsystems::Register<MountApplyUpgradesCommandRunner>();
    Subsystems::Register<MountGarageInitCommandRunner>();
    Subsystems::Register<MountRideCommandRunner>();
    Subsystems::Register<DismountCommandRunner>();
    Subsystems::Register<MountsSubsystem>();
    Subsystems::Register<MountCollisionSystem>();
    UI::RegisterWindow<MountPresenter>(&BuildMountWindow);
    Engine::Templates::RegisterBuiltIn(MountPresenter::UpgradeItemKey, &BuildMountUpgrade);
    // The bike drives on the city's mesh; its look comes from the tier views, put under it when placed.
    // The camera comes down closer than for a car: a bike is small.
    Engine::Templates::RegisterBuiltIn("Bike", [](Engine::GameObject& root) {
        auto* agent = root.AddComponent<Engine::NavMeshAgent>();
        agent->speed = 20.0f;
        // The rider's character gives way to nobody either.
        agent->avoidancePriority = 0;
        auto* bike = root.AddComponent<MountCore>();
        bike->tr = &root.transform();
        bike->agent = agent;
        bike->cameraDynamicOffset = {0.0f, -10.0f, 6.5f};
    });
    Engine::Templates::RegisterBuiltIn(std::string(BikeViewTemplate), &BuildBikeView);
}

}  // namespace Orvane::Features::Mounts

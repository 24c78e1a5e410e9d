#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Gates/CreateGatesCommand.h"
#include "Features/Gates/GatesBarView.h"

namespace Orvane::Features::Gates {

void RegisterGates() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateGatesCommandRunner>();
    Core::TypeRegistry<Core::DataProvider>::Register<GatesBarViewProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(GatesBarViewTemplate), &BuildGatesBarView);
}

}  // namespace Orvane::Features::Gates

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Input/InputSubsystem.h"

namespace Orvane::Features::Input {

void RegisterInput() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<InputSubsystem>("InputSubsystem");
}

}  // namespace Orvane::Features::Input

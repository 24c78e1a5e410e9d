#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/UI/UIModule.h"
#include "Features/UI/WorldCanvasSubsystem.h"

namespace Orvane::Features::UI {

void RegisterUI() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<UIModule>("UIModule");
    Core::TypeRegistry<Core::Subsystem<>>::Register<OpenWindowSubsystem>("OpenWindowSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<CloseWindowSubsystem>("CloseWindowSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorldCanvasSubsystem>("WorldCanvasSubsystem");
    RegisterWorldCanvasTemplate();
}

}  // namespace Orvane::Features::UI

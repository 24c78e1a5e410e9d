#include "Core/Boot/ScriptableModule.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/UI/PresenterStaticDataProvider.h"
#include "Features/UI/UIModule.h"
#include "Features/UI/WindowStaticDataProvider.h"
#include "Features/UI/WindowTemplates.h"

namespace Orvane::Features::UI {

void RegisterUI() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<UIModule>("UIModule");
    Core::TypeRegistry<Core::Subsystem<>>::Register<OpenWindowSubsystem>("OpenWindowSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<CloseWindowSubsystem>("CloseWindowSubsystem");
    Core::TypeRegistry<Core::DataProvider>::RegisterWithData<PresenterStaticDataProvider>(
        "PresenterStaticDataProvider");
    Core::TypeRegistry<Core::DataProvider>::RegisterWithData<WindowStaticDataProvider>(
        "WindowStaticDataProvider");
    Core::TypeRegistry<Core::DataProvider>::RegisterWithData<WidgetProvider>("WidgetProvider");
    Core::TypeRegistry<BasePresenter>::RegisterWithData<MessagePopUpPresenter>("MessagePopUpPresenter");
    Engine::Templates::RegisterBuiltIn("UI/PopUp", &BuildPopUpWindow);
}

}  // namespace Orvane::Features::UI

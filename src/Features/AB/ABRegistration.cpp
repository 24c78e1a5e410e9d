#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABModule.h"
#include "Features/AB/ABPresenter.h"

namespace Orvane::Features::AB {

void RegisterAB() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<ABModule>();
    Core::TypeRegistry<Core::DataProvider>::Register<ABConfigProvider>();
    Core::TypeRegistry<UI::BasePresenter>::Register<ABPresenter>();
    Engine::Templates::RegisterBuiltIn("AB/ABView", &BuildABWindow);
    Engine::Templates::RegisterBuiltIn(ABPresenter::ItemKey, &BuildABItem);
}

}  // namespace Orvane::Features::AB

#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/Store/StoreBuyPresenters.h"

namespace Orvane::Features::Store {

void RegisterStore() {
    Core::TypeRegistry<UI::BasePresenter>::Register<StoreCrystalBuyPresenter>();
    Core::TypeRegistry<UI::BasePresenter>::Register<StoreResourceBuyPresenter>();
    Engine::Templates::RegisterBuiltIn(StoreCrystalBuyPresenter::WindowTemplate, &BuildCrystalBuyWindow);
    Engine::Templates::RegisterBuiltIn(StoreResourceBuyPresenter::WindowTemplate, &BuildResourceBuyWindow);
}

}  // namespace Orvane::Features::Store

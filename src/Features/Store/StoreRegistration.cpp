#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Store/StoreBuyPresenters.h"
#include "Features/Store/StoreListener.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Store {

void RegisterStore() {
    UI::RegisterWindow<StoreCrystalBuyPresenter>(&BuildCrystalBuyWindow);
    UI::RegisterWindow<StoreResourceBuyPresenter>(&BuildResourceBuyWindow);
    Core::TypeRegistry<Core::DataProvider>::Register<StoreListener>();
}

}  // namespace Orvane::Features::Store

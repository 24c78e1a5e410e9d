#include "Features/Store/StoreBuyPresenters.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Store {

void RegisterStore() {
    UI::RegisterWindow<StoreCrystalBuyPresenter>(&BuildCrystalBuyWindow);
    UI::RegisterWindow<StoreResourceBuyPresenter>(&BuildResourceBuyWindow);
}

}  // namespace Orvane::Features::Store

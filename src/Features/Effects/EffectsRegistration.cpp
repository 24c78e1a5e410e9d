#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Effects/EffectView.h"

namespace Orvane::Features::Effects {

void RegisterEffects() {
    Core::TypeRegistry<Core::DataProvider>::Register<EffectsDataProvider>();
}

}  // namespace Orvane::Features::Effects

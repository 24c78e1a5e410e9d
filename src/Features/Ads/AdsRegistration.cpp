#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Ads/AdsInitializeCommand.h"

namespace Orvane::Features::Ads {

void RegisterAds() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<AdsInitializeCommandRunner>();
}

}  // namespace Orvane::Features::Ads

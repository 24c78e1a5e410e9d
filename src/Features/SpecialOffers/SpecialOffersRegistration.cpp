#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/SpecialOffers/Private/CreateSpecialOffersCommandRunner.h"
#include "Features/SpecialOffers/Private/SpecialOfferSubsystem.h"
#include "Features/SpecialOffers/Private/SpecialOffersConfigProvider.h"

namespace Orvane::Features::SpecialOffers {

void RegisterSpecialOffers() {
    Core::TypeRegistry<Core::DataProvider>::Register<SpecialOffersConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateSpecialOffersCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<SpecialOfferSubsystem>();
}

}  // namespace Orvane::Features::SpecialOffers

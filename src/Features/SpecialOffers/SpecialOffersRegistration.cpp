#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/SpecialOffers/CreateSpecialOffersCommand.h"

namespace Orvane::Features::SpecialOffers {

void RegisterSpecialOffers() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateSpecialOffersCommandRunner>();
}

}  // namespace Orvane::Features::SpecialOffers

#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Localization/FontsProvider.h"

namespace Orvane::Features::Localization {

void RegisterLocalization() {
    Core::TypeRegistry<Core::DataProvider>::Register<FontsProvider>("FontsProvider");
}

}  // namespace Orvane::Features::Localization

#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Localization/FontsProvider.h"
#include "Features/Localization/LocalizationProvider.h"
#include "StatefulUI/StatefulUiUtils.h"

namespace Orvane::Features::Localization {

void RegisterLocalization() {
    Core::TypeRegistry<Core::DataProvider>::Register<FontsProvider>();
    // The views' phrase lookups find the game's provider over the "UI" table.
    StatefulUI::StatefulUiUtils::RegisterImplementation<StatefulUI::ILocalizationProvider,
                                                        LocalizationProvider>();
}

}  // namespace Orvane::Features::Localization

#include "Core/Boot/ScriptableModule.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/AB/ABConfig.h"
#include "Features/AB/ABModule.h"

namespace Orvane::Features::AB {

void RegisterAB() {
    Core::TypeRegistry<Core::ScriptableModule>::Register<ABModule>("ABModule");
    Core::TypeRegistry<Core::DataProvider>::Register<ABConfigProvider>("ABConfigProvider");
}

}  // namespace Orvane::Features::AB

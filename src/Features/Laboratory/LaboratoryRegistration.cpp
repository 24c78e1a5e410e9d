/*
 * Registers the laboratory's command runners as subsystems, which lets its commands find the code
 * that runs them.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Laboratory/AidKit.h"
#include "Features/Laboratory/LabApplyUpgradesCommand.h"
#include "Features/Laboratory/LaboratoryInitializeCommand.h"
#include "Features/Laboratory/LaboratoryQuestInitCommand.h"

namespace Orvane::Features::Laboratory {

void RegisterLaboratory() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<LaboratoryInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<LaboratoryQuestInitCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<LabApplyUpgradesCommandRunner>();
    // The three runners above are empty ones; this one does real work, healing characters when an
    // aid kit is picked up.
    Core::TypeRegistry<Core::Subsystem<>>::Register<AidKitCommandRunner>();
}

}  // namespace Orvane::Features::Laboratory

#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Sounds/PlaySoundSubsystem.h"
#include "Features/Sounds/SoundControlSubsystems.h"
#include "Features/Sounds/SoundEventData.h"
#include "Features/Sounds/SoundFades.h"
#include "Features/Sounds/SoundFeatureSettings.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

void RegisterSounds() {
    using Providers = Core::TypeRegistry<Core::DataProvider>;
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Providers::Register<SoundFeatureSettings>("SoundFeatureSettings");
    Providers::Register<SoundGroup>("SoundGroup");
    Providers::Register<SoundViewProvider>("SoundViewProvider");
    Subsystems::Register<PlaySoundSubsystem>("PlaySoundSubsystem");
    Subsystems::Register<SoundViewSubsystem>("SoundViewSubsystem");
    Subsystems::Register<SoundControlSubsystem>("SoundControlSubsystem");
    Subsystems::Register<SoundsAllSoundControlSubsystem>("SoundsAllSoundControlSubsystem");
    Subsystems::Register<SoundTrackSubsystem>("SoundTrackSubsystem");
    Subsystems::Register<SoundFadeSubsystem>("SoundFadeSubsystem");
    Subsystems::Register<SoundFadeTrackSubsystem>("SoundFadeTrackSubsystem");
    Subsystems::Register<SoundSettingsInitCommandRunner>("SoundSettingsInitCommandRunner");
    Engine::Templates::RegisterBuiltIn(std::string(SoundViewTemplate), &BuildSoundView);
}

}  // namespace Orvane::Features::Sounds

/*
 * Enters the sound feature's data providers, command subsystems and view template in the
 * registries through which the rest of the program reaches them by type or key.
 */
#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Sounds/Private/PlaySoundSubsystem.h"
#include "Features/Sounds/Private/SoundControlSubsystems.h"
#include "Features/Sounds/Private/SoundEventData.h"
#include "Features/Sounds/Private/SoundFades.h"
#include "Features/Sounds/SoundFeatureSettings.h"
#include "Features/Sounds/SoundView.h"

namespace Orvane::Features::Sounds {

void RegisterSounds() {
    using Providers = Core::TypeRegistry<Core::DataProvider>;
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    // Each type needs its own line here, under the alias matching its base: a provider or
    // subsystem left out is not registered by this function.
    Providers::Register<SoundFeatureSettings>();
    Providers::Register<SoundGroup>();
    Providers::Register<SoundViewProvider>();
    Subsystems::Register<PlaySoundSubsystem>();
    Subsystems::Register<SoundViewSubsystem>();
    Subsystems::Register<SoundControlSubsystem>();
    Subsystems::Register<SoundsAllSoundControlSubsystem>();
    Subsystems::Register<SoundTrackSubsystem>();
    Subsystems::Register<SoundFadeSubsystem>();
    Subsystems::Register<SoundFadeTrackSubsystem>();
    Subsystems::Register<SoundSettingsInitCommandRunner>();
    // The key has to equal the "asset" value in the designer data of SoundViewProvider for its
    // pool to use this builder.
    Engine::Templates::RegisterBuiltIn(std::string(SoundViewTemplate), &BuildSoundView);
}

}  // namespace Orvane::Features::Sounds

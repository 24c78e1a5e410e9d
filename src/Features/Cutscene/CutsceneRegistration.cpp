/*
 * Makes the cutscene feature known to the rest of the program through one call to
 * RegisterCutscene. It adds the data providers and subsystems to their type registries, then pairs
 * each template name with the function that builds it.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Cutscene/CutsceneCommandRunner.h"
#include "Features/Cutscene/CutsceneRepository.h"
#include "Features/Cutscene/CutsceneStaticDataProvider.h"
#include "Features/Cutscene/CutsceneView.h"
#include "Features/Quests/DialoguePresenter.h"
#include "Game/UI/WindowRegistry.h"

namespace Orvane::Features::Cutscene {

// The registries take types rather than objects, so no provider or subsystem instance is handed
// over here.
void RegisterCutscene() {
    Core::TypeRegistry<Core::DataProvider>::Register<CutsceneRepositoryProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CutsceneStaticDataProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<CutsceneViewStaticDataProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CutsceneCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CutscenesInitializeOrCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CutsceneProcessor>();
    // Only the builder's address is passed, and the name constant comes from the view's header.
    Engine::Templates::RegisterBuiltIn(IntroTemplate, &BuildIntroCutscene);
    Engine::Templates::RegisterBuiltIn(GhostTemplate, &BuildGhostCutscene);
    // The cutscenes are the dialogue window's first user; the quests share it.
    UI::RegisterWindow<Quests::DialoguePresenter>(&Quests::BuildDialogueWindow);
}

}  // namespace Orvane::Features::Cutscene

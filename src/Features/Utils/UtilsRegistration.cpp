/*
 * Registers the scene scripts builder under its template name, for creation by name.
 */
#include "Engine/Scene/Templates.h"
#include "Features/Utils/FrameRate.h"

namespace Orvane::Features::Utils {

void RegisterUtils() {
    Engine::Templates::TryRegister(SceneScriptsTemplate, &BuildSceneScripts);
}

}  // namespace Orvane::Features::Utils

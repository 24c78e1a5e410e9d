/*
 * Switches off the assigned console component and then its whole object; with none assigned, Awake
 * changes nothing.
 */
#include "Features/Initializing/Private/DebugConsoleDisabler.h"

#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Initializing {

void DebugConsoleDisabler::Awake() {
    if (console == nullptr)
        return;
    console->SetEnabled(false);
    console->gameObject().SetActive(false);
}

}  // namespace Orvane::Features::Initializing

/*
 * Turns each queued command into one weak pulse.
 */
#include "Features/Haptics/HapticsCommand.h"

#include "Engine/Services/Haptics.h"
#include "Features/Settings/SettingsModel.h"

namespace Orvane::Features::Haptics {

void HapticsCommandRunner::Run(HapticsCommand, Core::GameContext& ctx) {
    const Core::Bin<Settings::SettingsModel*>& settings = ctx.GetBin<Settings::SettingsModel*>();
    // An empty bin counts as vibration off; the length must be tested first, because data[0] is
    // read right after it.
    if (settings.elems.length == 0 || !settings.elems.data[0]->data->haptic->Value())
        return;
    Engine::Services::Haptics().PlayEmphasis(0.1f, 0.1f);
}

}  // namespace Orvane::Features::Haptics

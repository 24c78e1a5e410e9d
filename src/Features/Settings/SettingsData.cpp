/*
 * Creates the variables of the settings record, each under the name it has in the save tree.
 */
#include "Features/Settings/SettingsData.h"

namespace Orvane::Features::Settings {

SettingsData::SettingsData() {
    Create(sounds, "sounds");
    Create(music, "music");
    Create(haptic, "haptic");
    Create(quality, "quality");
    Create(localeIdx, "localeIdx");
    Create(inited, "inited");
}

}  // namespace Orvane::Features::Settings

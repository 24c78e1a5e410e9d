#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Settings {

// The player's switches and the language last picked in the settings window.
class SettingsData final : public Core::DataModel {
public:
    SettingsData();

    Core::DataVar<bool>* sounds = nullptr;
    Core::DataVar<bool>* music = nullptr;
    Core::DataVar<bool>* haptic = nullptr;
    Core::DataVar<bool>* quality = nullptr;
    Core::DataVar<int32_t>* localeIdx = nullptr;
    // The first-run defaults have been written.
    Core::DataVar<bool>* inited = nullptr;
};

}  // namespace Orvane::Features::Settings

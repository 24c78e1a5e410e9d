#pragma once

#include <cstdint>
#include <string_view>

#include "Core/Context/Subscription.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Repositories/SingleRepository.h"
#include "Features/Settings/SettingsData.h"

namespace Orvane::Features::Settings {

// The stored key under the game node "main"; the single repository files its record by this name.
inline constexpr std::string_view SettingsDataKey = "SettingsData";

// Settings have no designer data; the configuration only names them.
class SettingsConfig final : public Core::IConfig {
public:
    std::string_view Key() const override { return "Settings"; }
};

class SettingsModel final : public Core::BaseModel<SettingsData, SettingsConfig, Core::BaseBalance> {
public:
    // Writes the defaults on the first run, then keeps the engine's shadows following "quality".
    void SetDefaultValues();

    void SwitchSound();
    void SwitchMusic();
    void SwitchHaptic();
    void SwitchQuality();

    // Only stored: the localisation service restores its own language at start-up.
    void SetLocale(int32_t idx);

private:
    Core::Subscription<bool> quality_;
};

class SettingsRepository final
    : public Core::SingleRepository<SettingsModel, SettingsData, SettingsConfig, Core::BaseBalance> {
public:
    void Init(Core::GameContext& ctx) override {
        SingleRepository::Init(ctx);
        model->SetDefaultValues();
    }
};

}  // namespace Orvane::Features::Settings

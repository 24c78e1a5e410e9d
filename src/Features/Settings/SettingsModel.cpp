/*
 * Changes the player's settings and carries quality and language over to the engine.
 * SettingsRepository::Init calls SetDefaultValues once the model exists; after that, shadows
 * follow the stored quality through a subscription.
 */
#include "Features/Settings/SettingsModel.h"

#include <cstddef>

#include "Engine/Localization/Localization.h"
#include "Engine/QualitySettings.h"

namespace Orvane::Features::Settings {

namespace {
// Writes through the variable's setter, which is how subscribers such as the shadow settings and
// the window's rows hear of it.
void Invert(Core::DataVar<bool>* var) {
    var->Value(!var->Value());
}
}  // namespace

void SettingsModel::SetDefaultValues() {
    // The flag guards the player's own choices: once it is set, later starts leave the stored
    // values alone.
    if (!data->inited->Value()) {
        data->haptic->Value(true);
        data->quality->Value(true);
        data->sounds->Value(true);
        data->music->Value(true);
        data->inited->Value(true);
    }
    // The subscription is kept in quality_, so it is held as long as the model.
    quality_ = data->quality->Subscribe([](const bool&, const bool& v) {
        Engine::QualitySettings& quality = Engine::Quality::Current();
        quality.shadows = v ? Engine::ShadowQuality::Hard : Engine::ShadowQuality::None;
        quality.shadowResolution = v ? Engine::ShadowResolution::Medium : Engine::ShadowResolution::Low;
        quality.shadowDistance = v ? 50.0f : 0.0f;
    });
}

void SettingsModel::SwitchSound() {
    Invert(data->sounds);
}
void SettingsModel::SwitchMusic() {
    Invert(data->music);
}
void SettingsModel::SwitchHaptic() {
    Invert(data->haptic);
}
void SettingsModel::SwitchQuality() {
    Invert(data->quality);
}

// The index is stored even when it is out of range: with 5 locales, 5 is saved but selects
// nothing.
void SettingsModel::SetLocale(int32_t idx) {
    data->localeIdx->Value(idx);
    // An index outside the list (a list that shrank since) keeps the current language.
    Engine::ILocalization& localization = Engine::Services::Localization();
    const auto& locales = localization.Locales();
    if (idx >= 0 && static_cast<std::size_t>(idx) < locales.size())
        localization.SelectLocale(locales[static_cast<std::size_t>(idx)].code);
}

}  // namespace Orvane::Features::Settings

/*
 * Carries ambient light values between asset data and the engine's current render settings. Read
 * builds a set from a node, Apply writes it to the settings and CopyFromCurrentScene takes it back
 * from them. The last two go through the same six fields, so a new field has to be added to both.
 */
#include "Features/Location/RenderSettingsSo.h"

#include "Engine/Assets/AssetJson.h"
#include "Game/UI/StyleConfigs.h"

namespace Orvane::Features::Location {

namespace {

constexpr Engine::EnumName<Engine::AmbientMode> AmbientModes[] = {
    {"Skybox", Engine::AmbientMode::Skybox},
    {"Trilight", Engine::AmbientMode::Trilight},
    {"Flat", Engine::AmbientMode::Flat},
    {"Custom", Engine::AmbientMode::Custom},
};

// An absent field leaves the colour untouched, so the struct's default of opaque black stands.
void ReadOptionalColor(const Engine::AssetNode& node, std::string_view field, Engine::Color& color) {
    if (node.Has(field))
        color = UI::ReadColor(node, field);
}

}  // namespace

// Writes every field, so values left at their defaults also replace what the settings held.
void RenderSettingsSo::Apply() const {
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    settings.ambientMode = ambientMode;
    settings.ambientSkyColor = ambientSkyColor;
    settings.ambientEquatorColor = ambientEquatorColor;
    settings.ambientGroundColor = ambientGroundColor;
    settings.ambientIntensity = ambientIntensity;
    settings.ambientLight = ambientLight;
}

void RenderSettingsSo::CopyFromCurrentScene() {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    ambientMode = settings.ambientMode;
    ambientSkyColor = settings.ambientSkyColor;
    ambientEquatorColor = settings.ambientEquatorColor;
    ambientGroundColor = settings.ambientGroundColor;
    ambientIntensity = settings.ambientIntensity;
    ambientLight = settings.ambientLight;
}

RenderSettingsSo RenderSettingsSo::Read(const Engine::AssetNode& node) {
    RenderSettingsSo so;
    so.ambientMode = node.OptionalEnum("ambientMode", AmbientModes).value_or(Engine::AmbientMode::Skybox);
    ReadOptionalColor(node, "ambientSkyColor", so.ambientSkyColor);
    ReadOptionalColor(node, "ambientEquatorColor", so.ambientEquatorColor);
    ReadOptionalColor(node, "ambientGroundColor", so.ambientGroundColor);
    ReadOptionalColor(node, "ambientLight", so.ambientLight);
    so.ambientIntensity = node.OptionalFloat("ambientIntensity").value_or(1.0f);
    // The negated comparison also rejects NaN, which a plain test for less than zero would let
    // through. A missing field cannot get here, as its default of 1 passes.
    if (!(so.ambientIntensity >= 0.0f))
        node.Field("ambientIntensity").Fail("must not be negative");
    return so;
}

}  // namespace Orvane::Features::Location

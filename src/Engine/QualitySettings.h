#pragma once

#include <cstdint>

namespace Orvane::Engine {

enum class ShadowQuality : uint8_t { None, Hard, HardAndSoft };
enum class ShadowResolution : uint8_t { Low, Medium, High, VeryHigh };

// The game's render quality. It starts as the high-quality look; the game's settings switch it.
struct QualitySettings {
    ShadowQuality shadows = ShadowQuality::Hard;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 50.0f;  // world units from the camera
};

namespace Quality {
QualitySettings& Current();
}  // namespace Quality

}  // namespace Orvane::Engine

#include "Engine/Math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Orvane::Engine {
namespace {
// A fixed shuffle of 0..255, repeated once so that lookups need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> shuffle{};
    for (int i = 0; i < 256; ++i)
        shuffle[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t swap = shuffle[i];
        shuffle[i] = shuffle[j];
        shuffle[j] = swap;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i)
        doubled[i] = shuffle[i & 255];
    return doubled;
}
constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Lerp(float t, float a, float b) {
    return a + t * (b - a);
}

// The twelve edge gradients of the improved form, taken in the plane z = 0.
float Gradient(uint8_t hash, float x, float y) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) != 0 ? -u : u) + ((h & 2) != 0 ? -v : v);
}
}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;  // no lattice cell to hash
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // The lattice repeats every 256 cells; the wrap keeps huge and negative inputs in the table.
    const int cellX = static_cast<int>(std::fmod(floorX, 256.0f) + 256.0f) & 255;
    const int cellY = static_cast<int>(std::fmod(floorY, 256.0f) + 256.0f) & 255;
    x -= floorX;
    y -= floorY;
    const float u = Fade(x);
    const float v = Fade(y);
    const auto& p = kPermutation;
    const int a = p[cellX] + cellY;
    const int b = p[cellX + 1] + cellY;
    const float noise =
        Lerp(v, Lerp(u, Gradient(p[a], x, y), Gradient(p[b], x - 1.0f, y)),
             Lerp(u, Gradient(p[a + 1], x, y - 1.0f), Gradient(p[b + 1], x - 1.0f, y - 1.0f)));
    return 0.5f * (noise + 1.0f);
}

}  // namespace Orvane::Engine

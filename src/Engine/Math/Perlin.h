#pragma once

namespace Orvane::Engine {

// Two-dimensional gradient noise in the improved form (quintic fade, hashed gradients), mapped to about
// 0..1: 0.5 on every integer lattice point, smooth everywhere, the same for the same point in every run.
float PerlinNoise(float x, float y);

}  // namespace Orvane::Engine

#pragma once

#include <cstdint>

namespace Orvane::Features::Items {

// The ratio q of a geometric series of `n` terms that starts at `a1` and sums to `sum`:
// a1 (q^n - 1) / (q - 1) = sum, by Newton's method from q = 1.1. Returns the first step that moves q by
// less than `tolerance`, else the last q after `maxIterations` steps (1.1 when there are none).
double FindQ(double sum, double a1, int32_t n, double tolerance = 1e-7, int32_t maxIterations = 100);

}  // namespace Orvane::Features::Items

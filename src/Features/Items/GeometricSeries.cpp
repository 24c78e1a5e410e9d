/*
 * Finds the growth ratio of a geometric series from its sum, first term and length, with an
 * optional memo in front. FindQ does the numeric work, and the memo stores its answers by the
 * exact argument triple until Clear.
 */
#include "Features/Items/GeometricSeries.h"

#include <bit>
#include <cmath>

namespace Orvane::Features::Items {

double FindQ(double sum, double a1, int32_t n, double tolerance, int32_t maxIterations) {
    double q = 1.1;
    for (int32_t i = 0; i < maxIterations; ++i) {
        const double qn = std::pow(q, n);
        const double f = a1 * (qn - 1.0) / (q - 1.0) - sum;
        // The derivative of f by the quotient rule. For sum 3, a1 1 and n 2 the first pass has f =
        // -0.9 and df = 1, so q goes from 1.1 to 2, the exact ratio.
        const double df =
            ((q - 1.0) * n * a1 * std::pow(q, n - 1) - (qn - 1.0) * a1) / ((q - 1.0) * (q - 1.0));
        const double next = q - f / df;
        if (std::abs(next - q) < tolerance)
            return next;
        q = next;
    }
    return q;
}

std::size_t FindQMemo::KeyHash::operator()(const Key& key) const noexcept {
    // + 0.0 makes -0 hash as 0, which it equals.
    std::size_t hash = std::bit_cast<uint64_t>(key.sum + 0.0);
    hash = hash * 0x9E3779B97F4A7C15ull ^ std::bit_cast<uint64_t>(key.a1 + 0.0);
    return hash * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(key.n);
}

double FindQMemo::Solve(double sum, double a1, int32_t n) {
    // With the memo off, stored answers are neither read nor added to, but they stay for when it
    // is turned on again.
    if (!remember)
        return FindQ(sum, a1, n, 1e-7, 100);
    // NaN never equals itself: such a triple is solved each time rather than piling up entries.
    if (std::isnan(sum) || std::isnan(a1))
        return FindQ(sum, a1, n, 1e-7, 100);
    const Key key{sum, a1, n};
    if (const auto found = solved_.find(key); found != solved_.end())
        return found->second;
    const double q = FindQ(sum, a1, n, 1e-7, 100);
    solved_.emplace(key, q);
    return q;
}

}  // namespace Orvane::Features::Items

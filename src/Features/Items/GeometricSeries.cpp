#include "Features/Items/GeometricSeries.h"

#include <cmath>

namespace Orvane::Features::Items {

double FindQ(double sum, double a1, int32_t n, double tolerance, int32_t maxIterations) {
    double q = 1.1;
    for (int32_t i = 0; i < maxIterations; ++i) {
        const double qn = std::pow(q, n);
        const double f = a1 * (qn - 1.0) / (q - 1.0) - sum;
        const double df =
            ((q - 1.0) * n * a1 * std::pow(q, n - 1) - (qn - 1.0) * a1) / ((q - 1.0) * (q - 1.0));
        const double next = q - f / df;
        if (std::abs(next - q) < tolerance)
            return next;
        q = next;
    }
    return q;
}

}  // namespace Orvane::Features::Items

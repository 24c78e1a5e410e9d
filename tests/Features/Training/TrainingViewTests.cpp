#include <gtest/gtest.h>

#include "Features/Training/TrainingView.h"

namespace Orvane::Features::Training {
namespace {

TEST(TrainingViewTest, AWeightTakesTheLargestPlatePairsFirst) {
    struct Case {
        float weight;
        TrainingView::PlatePairs pairs;
        float angle;
    };
    for (const Case& c : {Case{95.0f, {1, 1, 0, 1}, 2.5f * 75.0f / 220.0f}, Case{20.0f, {}, 0.0f},
                          Case{10.0f, {}, 0.0f}, Case{24.0f, {}, 2.5f * 4.0f / 220.0f},
                          Case{240.0f, {4, 1, 0, 0}, 2.5f}, Case{500.0f, {9, 1, 1, 0}, 2.5f}}) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(TrainingView::PlatesFor(c.weight), c.pairs);
        EXPECT_FLOAT_EQ(TrainingView::LiftAngle(c.weight), c.angle);
    }
}

}  // namespace
}  // namespace Orvane::Features::Training

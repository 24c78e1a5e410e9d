/*
 * Checks how a weight is split into plate pairs and turned into an arm angle, first as plain
 * arithmetic and then on a figure built in a scene. In the scene, SetWeight puts plates under the
 * two dumbbell roots and lists them in the figure's views, and a lighter weight parks them for
 * later use. The scene test uses 95 kg, whose split the first test has already pinned down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Training/TrainingView.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Training {
namespace {

TEST(TrainingViewTest, AWeightTakesTheLargestPlatePairsFirst) {
    struct Case {
        float weight;
        TrainingView::PlatePairs pairs;
        float angle;
    };
    // The cases fit a 20 kg bar and pairs of 50, 20, 10 and 5 kg. 95 leaves 75, which is 50 + 20 +
    // 5; 24 leaves 4, too little for a pair; 500 leaves 480, which is nine 50s, a 20 and a 10. The
    // angle grows with the weight above the bar and is held between 0 at 20 kg or less and 2.5 at
    // 240 kg or more, so 24 kg bends the arms a little without plates.
    for (const Case& c : {Case{95.0f, {1, 1, 0, 1}, 2.5f * 75.0f / 220.0f}, Case{20.0f, {}, 0.0f},
                          Case{10.0f, {}, 0.0f}, Case{24.0f, {}, 2.5f * 4.0f / 220.0f},
                          Case{240.0f, {4, 1, 0, 0}, 2.5f}, Case{500.0f, {9, 1, 1, 0}, 2.5f}}) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(TrainingView::PlatesFor(c.weight), c.pairs);
        EXPECT_FLOAT_EQ(TrainingView::LiftAngle(c.weight), c.angle);
    }
}

class TrainingFigureTest : public Tests::SceneTest {};

// 95 kg puts one big, one medium and one extra-small plate on each side, stacked outwards by their widths;
// the bare bar takes them all back out of sight, and the next weight reuses them.
TEST_F(TrainingFigureTest, SetWeightStacksThePlatePairsAndReusesReclaimedPlates) {
    Engine::GameObject* station = Engine::GameObject::Create("Gym");
    TrainingView& view = BuildTrainingFigure(station->transform());
    EXPECT_FALSE(view.character->activeSelf()) << "hidden until an exercise";
    view.SetWeight(95.0f);
    ASSERT_EQ(view.views.size(), 6u);
    struct Plate {
        float y;
        float size;
    };
    const Plate expected[] = {{0.16f, 1.0f}, {0.26f, 0.8f}, {0.32f, 0.4f}};
    for (size_t pair = 0; pair < 3; ++pair)
        for (size_t side = 0; side < 2; ++side) {
            // The two plates of a pair lie next to each other, left first: pair 1 is at 2 and 3.
            // Both sides expect the same y because the position is local to the plate's own root.
            const Engine::Transform& plate = view.views[pair * 2 + side]->Transform();
            EXPECT_NEAR(plate.localPosition().y, expected[pair].y, 1e-5) << pair;
            EXPECT_FLOAT_EQ(plate.localScale().x, expected[pair].size) << pair;
            EXPECT_EQ(plate.parent(), side == 0 ? view.leftDumbbellRoot : view.rightDumbbellRoot);
        }
    EXPECT_FLOAT_EQ(view.angle, 2.5f * 75.0f / 220.0f);
    EXPECT_NE(view.leftBones[1]->localRotation(), view.rightBones[1]->localRotation()) << "bent both ways";

    // Copied because the next SetWeight empties the figure's list. The pointers stay usable since
    // the plates are parked and not destroyed.
    std::vector<WeightView*> plates = view.views;
    view.SetWeight(20.0f);
    EXPECT_TRUE(view.views.empty());
    for (WeightView* plate : plates)
        EXPECT_NEAR(plate->Transform().position().y, WeightView::ReclaimedPosition.y, 0.1f);
    // 45 kg leaves 25 over the bar, 20 + 5, so four of the six parked plates are enough and no new
    // one may appear.
    view.SetWeight(45.0f);
    ASSERT_EQ(view.views.size(), 4u) << "a medium and an extra-small pair";
    for (WeightView* plate : view.views)
        EXPECT_NE(std::find(plates.begin(), plates.end(), plate), plates.end()) << "a reclaimed plate";
}

}  // namespace
}  // namespace Orvane::Features::Training

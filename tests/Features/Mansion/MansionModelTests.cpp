/*
 * Crew numbers are checked against the mansion's level. The tests write level and amount straight
 * into the save data, and the model, bound to that data by Init, must follow with its capacity and
 * keep recruiting within it.
 */
#include "Features/Mansion/MansionModel.h"

#include <gtest/gtest.h>

#include "Core/SaveTree/DataModel.h"

namespace Orvane::Features::Mansion {
namespace {

class MansionCrew : public ::testing::Test {
protected:
    void SetUp() override {
        // Create must come first, since it sets the data pointer that Init binds the model to.
        root.Create(data, "MansionData");
        model.Init(data, &config, &balance);
    }
    void Build(int32_t level) { data->mainData->level->Value(level); }

    Core::DataModel root;
    MansionData* data = nullptr;
    MansionConfig config;
    MansionBalance balance;
    MansionModel model;
};

// Level 0 and below give no room. The steps are uneven, and levels 8 and 9 share 200, so capacity
// cannot be worked out from a formula.
TEST(MansionBalance, CapacityFollowsTheLevelTable) {
    const struct {
        int32_t level;
        int32_t capacity;
    } cases[] = {{-1, 0}, {0, 0}, {1, 10}, {2, 30}, {3, 60}, {8, 200}, {9, 200}, {10, 250}, {12, 350}};
    for (const auto& c : cases)
        EXPECT_EQ(MansionBalance::GetCapacity(c.level), c.capacity) << "level " << c.level;
}

// A new game has no room for crew until the mansion stands; a new level gives room in the same write.
TEST_F(MansionCrew, ANewMansionTakesNoCrewUntilItsFirstLevel) {
    EXPECT_EQ(model.capacity.Value(), 0);
    EXPECT_FALSE(model.CanRecruit());
    // Without room, recruiting does nothing and raises no error.
    model.Recruit();
    EXPECT_EQ(model.Amount(), 0);
    Build(1);
    EXPECT_EQ(model.capacity.Value(), 10);
    model.Recruit();
    EXPECT_EQ(model.Amount(), 1);
    Build(2);
    EXPECT_EQ(model.capacity.Value(), 30);
}

TEST_F(MansionCrew, RecruitingStopsAtTheCapacityAndAddingIsCutThere) {
    Build(1);
    data->amount->Value(9);
    model.Recruit();
    model.Recruit();
    EXPECT_EQ(model.Amount(), 10) << "one fits, the second finds no room";
    data->amount->Value(8);
    // 8 + 5 would be 13, so the amount is cut to the capacity of 10 and not refused as a whole.
    model.AddRecruits(5);
    EXPECT_EQ(model.Amount(), 10);
    // A negative count takes crew away: 10 - 3 = 7.
    model.AddRecruits(-3);
    EXPECT_EQ(model.Amount(), 7);
}

}  // namespace
}  // namespace Orvane::Features::Mansion

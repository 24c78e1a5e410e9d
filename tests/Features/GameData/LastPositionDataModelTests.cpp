/*
 * Checks that setting the position as a whole stores the three axes without raising the change
 * event of any of them.
 */
#include "Features/GameData/LastPositionDataModel.h"

#include <gtest/gtest.h>

namespace {

using Orvane::Features::GameData::LastPositionDataModel;

TEST(LastPositionDataModel, SetValueStoresThePositionWithoutTellingSubscribers) {
    LastPositionDataModel position;
    int calls = 0;
    for (auto* axis : {position.x, position.y, position.z})
        axis->onValueChanged.Add([&](const float&, const float&) { ++calls; });

    position.SetValue({1.5f, -2.0f, 300.25f});
    EXPECT_EQ(calls, 0);
    const Orvane::Engine::Vector3 read = position.GetValue();
    // The three numbers are exact in binary, so plain equality works on floats.
    EXPECT_EQ(read.x, 1.5f);
    EXPECT_EQ(read.y, -2.0f);
    EXPECT_EQ(read.z, 300.25f);
}

}  // namespace

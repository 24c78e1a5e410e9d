#include "Features/SpatialHashing/Private/SpatialHashing.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Support/AllocationCounter.h"

using namespace Orvane::Features::SpatialHashing;
using Orvane::Engine::Vector3;
using Orvane::Tests::AllocationScope;

namespace {

struct Thing : ISpatialHashElement {
    explicit Thing(Vector3 at) : position(at) {}
    Vector3 Position() const override { return position; }
    Vector3 position;
};

std::vector<Thing*> InUse(const Orvane::Core::List<Thing*>& list) {
    return std::vector<Thing*>(list.data, list.data + list.length);
}

class SpatialHashingTest : public testing::Test {
protected:
    Thing& Place(float x, float z) {
        Thing& thing = things.emplace_back(Vector3(x, 0.0f, z));
        hash.Add(thing);
        return thing;
    }

    std::deque<Thing> things;  // stable addresses
    SpatialHashing<Thing> hash{10};
};

TEST_F(SpatialHashingTest, CellKeysFollowTheFlooredCellIndices) {
    struct Case {
        Vector3 position;
        int32_t key;
    };
    const Case cases[] = {
        {{5, 0, 5}, 0},         {{-5, 0, 5}, -1},
        {{5, 1000, 5}, 0},  // height is ignored
        {{10, 0, 0}, 1},        {{9.99f, 0, 0}, 0},
        {{0, 0, -5}, -4},  // cz -1 shifted
        {{-0.1f, 0, -0.1f}, 3}, {{-15, 0, -25}, 10},
        {{45, 0, 0}, 4},                                      // -1 ^ -4; -2 ^ -12
        {{0, 0, 10}, 4},        {{-1e30f, 0, 0}, INT32_MIN},  // (0, 1) shares key 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.z);
        EXPECT_EQ(hash.GetHash(c.position), c.key);
    }
}

TEST_F(SpatialHashingTest, RadiusQueryKeepsTheElementsWithinTheRadiusEdgeIncluded) {
    Thing& near = Place(1, 1);
    Thing& alsoNear = Place(8, 8);
    Place(30, 30);
    Thing& onEdge = Place(0, -12);
    Place(0, -12.01f);

    EXPECT_EQ(InUse(hash.GetInRadius({0, 0, 0}, 12)), (std::vector<Thing*>{&onEdge, &near, &alsoNear}));
}

TEST_F(SpatialHashingTest, RadiusQueryListsInCellWalkOrder) {
    Thing& a = Place(5, -5);   // cell (0, -1)
    Thing& b = Place(-5, 5);   // cell (-1, 0)
    Thing& c = Place(3, 3);    // cell (0, 0)
    Thing& d = Place(2, 2);    // cell (0, 0), filed after c
    Thing& e = Place(15, -5);  // cell (1, -1)

    // By x offset, then z offset, then filing order within the cell.
    EXPECT_EQ(InUse(hash.GetInRadius({0, 0, 0}, 10)), (std::vector<Thing*>{&b, &a, &c, &d}));
    EXPECT_EQ(InUse(hash.GetInRadius({0, 0, 0}, 20)), (std::vector<Thing*>{&b, &a, &c, &d, &e}));
}

TEST_F(SpatialHashingTest, RadiusQueryReachesAcrossCellBorders) {
    Thing& onBorder = Place(10, 0);  // the border belongs to the cell above it
    Thing& belowBorder = Place(9.99f, 0);
    Thing& overBorder = Place(10.2f, 0);

    EXPECT_EQ(InUse(hash.GetInRadius({9.9f, 0, 0}, 0.5f)),
              (std::vector<Thing*>{&belowBorder, &onBorder, &overBorder}));
    // Radius 0 walks only the centre's cell and keeps what stands exactly on the centre.
    EXPECT_EQ(InUse(hash.GetInRadius({10, 0, 0}, 0)), std::vector<Thing*>{&onBorder});
}

TEST_F(SpatialHashingTest, NegativeCoordinatesFileUnderNegativeCells) {
    Thing& southWest = Place(-15, -25);
    Thing& west = Place(-5, 5);

    EXPECT_EQ(InUse(hash.Get({-11, 0, -21})), std::vector<Thing*>{&southWest});
    EXPECT_EQ(InUse(hash.Get({-0.5f, 0, 9})), std::vector<Thing*>{&west});
    EXPECT_EQ(InUse(hash.GetInRadius({-14, 0, -24}, 3)), std::vector<Thing*>{&southWest});
    EXPECT_EQ(InUse(hash.GetInRadius({-1, 0, 1}, 6)), std::vector<Thing*>{&west});
}

TEST_F(SpatialHashingTest, SharedKeysAreFilteredByDistanceAndReportedOnce) {
    Thing& cell01 = Place(5, 15);  // cell (0, 1), key 4
    Thing& cell40 = Place(45, 5);  // cell (4, 0), key 4
    EXPECT_EQ(InUse(hash.Get({5, 0, 15})), (std::vector<Thing*>{&cell01, &cell40}));

    // Key 4 is visited for cell (0, 1) only; (4, 0)'s element shares the list but is too far.
    EXPECT_EQ(InUse(hash.GetInRadius({5, 0, 15}, 5)), std::vector<Thing*>{&cell01});
    // Both cells are walked here, so key 4 is visited twice; an element filed twice is
    // still listed once.
    hash.Add(cell01);
    EXPECT_EQ(InUse(hash.GetInRadius({20, 0, 5}, 30)), (std::vector<Thing*>{&cell01, &cell40}));
}

TEST_F(SpatialHashingTest, EmptyQueriesReturnEmptyLists) {
    EXPECT_EQ(hash.GetInRadius({0, 0, 0}, 50).length, 0);
    Place(1, 1);
    EXPECT_EQ(hash.GetInRadius({100, 0, 100}, 5).length, 0);
    // A negative radius finds nothing, however small (squared, it would otherwise pass the test).
    EXPECT_EQ(hash.GetInRadius({1, 0, 1}, -1).length, 0);
    EXPECT_EQ(hash.GetInRadius({1, 0, 1}, -15).length, 0);

    // A cell that holds nothing gives the emptied result list, even right after a query filled it.
    EXPECT_EQ(hash.GetInRadius({0, 0, 0}, 5).length, 1);
    EXPECT_EQ(hash.Get({55, 0, 55}).length, 0);
}

TEST_F(SpatialHashingTest, MovingElementsAreRemovedBeforeAndAddedAfter) {
    Thing& mover = Place(5, 5);
    mover.position = {25, 0, 5};
    hash.Remove(mover);  // too late: its current cell's list does not hold it
    EXPECT_EQ(InUse(hash.Get({5, 0, 5})), std::vector<Thing*>{&mover});

    mover.position = {5, 0, 5};
    hash.Remove(mover);
    mover.position = {25, 0, 5};
    hash.Add(mover);
    EXPECT_EQ(hash.Get({5, 0, 5}).length, 0);
    EXPECT_EQ(InUse(hash.Get({25, 0, 5})), std::vector<Thing*>{&mover});
    EXPECT_EQ(InUse(hash.GetInRadius({20, 0, 5}, 5)), std::vector<Thing*>{&mover});
    EXPECT_EQ(hash.GetInRadius({5, 0, 5}, 5).length, 0);
}

TEST_F(SpatialHashingTest, ListenersHearFilingAndRemovalWithThePositionInTheCellList) {
    struct Recorder : Orvane::Core::IOnBinAddElem<Thing*>, Orvane::Core::IOnBinRemoveElem<Thing*> {
        std::vector<Thing*> added;
        std::vector<std::pair<Thing*, int32_t>> removed;
        void OnBinAddElem(Thing* const& elem) override { added.push_back(elem); }
        void OnBinRemoveElem(Thing* const& elem, int32_t idx) override { removed.emplace_back(elem, idx); }
    } recorder;
    hash.SubOnAdd(&recorder);
    hash.SubOnRemove(&recorder);

    Thing& first = Place(1, 1);
    Thing& second = Place(2, 2);
    Thing& elsewhere = Place(45, 5);
    hash.Remove(second);
    elsewhere.position = {5, 0, 5};
    hash.Remove(elsewhere);  // moved: not in its current cell's list, so nobody is told
    hash.Remove(first);

    EXPECT_EQ(recorder.added, (std::vector<Thing*>{&first, &second, &elsewhere}));
    EXPECT_EQ(recorder.removed, (std::vector<std::pair<Thing*, int32_t>>{{&second, 1}, {&first, 0}}));
}

TEST_F(SpatialHashingTest, QueriesAllocateNothingOnceWarm) {
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z)
            Place(x * 2.5f, z * 2.5f);
    const int32_t all = hash.GetInRadius({0, 0, 0}, 100).length;
    ASSERT_EQ(all, 1600);

    AllocationScope scope;
    int32_t found = 0;
    for (int q = 0; q < 20; ++q) {
        found += hash.GetInRadius({q * 1.0f, 0, -q * 1.0f}, 15.0f + q).length;
        found += hash.Get({q * 3.0f, 0, 0}).length;
        found += hash.Get({500, 0, 500}).length;
    }
    found += hash.GetInRadius({0, 0, 0}, 100).length;
    EXPECT_EQ(scope.Count(), 0);
    EXPECT_GT(found, all);
}

TEST(SpatialHashing, CellSizeMustBePositive) {
    EXPECT_THROW(SpatialHashing<Thing>{0}, std::invalid_argument);
    EXPECT_THROW(SpatialHashing<Thing>{-10}, std::invalid_argument);
}

}  // namespace

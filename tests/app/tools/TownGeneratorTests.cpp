/*
 * Checks a generator that fills a grid with road tiles whose exits must agree with those of their
 * neighbours. Town sets one up with all sixteen combinations of exits, Generate fills tileData and
 * the placed objects in `go`, and Write gives a text by which two layouts are compared.
 * ExpectConsistent examines the finished grid cell by cell. The remaining tests use a single cell,
 * where the outcome is forced, and read a tile set from JSON.
 */
#include "TownGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane::Tools {
namespace {

// Every combination of exits, named by them ("UDLR", "" for none).
std::vector<GeneratorTile> AllTiles() {
    std::vector<GeneratorTile> tiles;
    // Each bit is one exit: mask 0 has none, 1 is "U", 5 is "UL" and 15 is "UDLR". The order
    // matters, since a test below relies on index 0 having no exits and index 1 being "U".
    for (int mask = 0; mask < 16; ++mask) {
        GeneratorTile& tile = tiles.emplace_back();
        tile.up = (mask & 1) != 0;
        tile.down = (mask & 2) != 0;
        tile.left = (mask & 4) != 0;
        tile.right = (mask & 8) != 0;
        tile.name = std::string(tile.up ? "U" : "") + (tile.down ? "D" : "") + (tile.left ? "L" : "") +
                    (tile.right ? "R" : "");
        tile.go = "Road_" + tile.name;
    }
    return tiles;
}

TownGenerator Town(int32_t width, int32_t height, int32_t startX, int32_t startY) {
    TownGenerator town;
    town.tiles = AllTiles();
    town.width = width;
    town.height = height;
    town.startX = startX;
    town.startY = startY;
    return town;
}

// Roads meet across every shared side and none leaves the grid.
void ExpectConsistent(const TownGenerator& town) {
    for (int32_t y = 0; y < town.height; ++y)
        for (int32_t x = 0; x < town.width; ++x) {
            const GeneratorTile* tile = town.tileData[town.ToIdx(x, y)].tile;
            // A failed ASSERT leaves only this helper, so the calling test goes on after it.
            ASSERT_NE(tile, nullptr) << "cell " << x << "," << y;
            const auto at = [&town](int32_t cx, int32_t cy) { return town.tileData[town.ToIdx(cx, cy)].tile; };
            // At the border the bounds check is false, which demands a tile without that exit and
            // keeps `at` inside the grid. In a grid 7 wide, x = 6 gives 7 < 7, so `right` must be
            // false.
            EXPECT_EQ(tile->right, x + 1 < town.width && at(x + 1, y)->left) << x << "," << y;
            EXPECT_EQ(tile->down, y + 1 < town.height && at(x, y + 1)->up) << x << "," << y;
            EXPECT_EQ(tile->left, x > 0 && at(x - 1, y)->right) << x << "," << y;
            EXPECT_EQ(tile->up, y > 0 && at(x, y - 1)->down) << x << "," << y;
        }
}

TEST(TownGeneratorTest, AFixedSeedGivesTheSameConsistentGridOnANonSquareGrid) {
    TownGenerator town = Town(7, 4, 3, 1);
    // The start cell (3, 1) has a row above and one below, so both required exits can be met.
    town.startPointRestriction.up.required = true;
    town.startPointRestriction.down.required = true;
    town.Generate(42);
    ExpectConsistent(town);
    EXPECT_TRUE(town.tileData[town.ToIdx(3, 1)].tile->up) << "the start cell's restriction holds";
    const std::string first = town.Write(42);

    town.Generate(42);
    EXPECT_EQ(town.Write(42), first) << "a second run replaces the first and repeats it";
    ASSERT_EQ(town.go.size(), 28u);
    // Cells are 64 apart and z falls as y grows: row 0 of 4 lies at 4 * 64 = 256 and row 3 at 64.
    EXPECT_FLOAT_EQ(town.go[town.ToIdx(6, 0)].x, 6 * 64.0f);
    EXPECT_FLOAT_EQ(town.go[town.ToIdx(6, 0)].z, 4 * 64.0f);
    EXPECT_FLOAT_EQ(town.go[town.ToIdx(2, 3)].z, 64.0f);
    EXPECT_EQ(town.go[0].go, "Road_" + town.tileData[0].tile->name);

    TownGenerator other = Town(7, 4, 3, 1);
    other.Generate(43);
    ExpectConsistent(other);
    // Both texts are written with 42, though this town was generated from 43, so the argument of
    // Write cannot cause the difference.
    EXPECT_NE(other.Write(42), first) << "the seed decides the layout";
}

TEST(TownGeneratorTest, TheStartAndTheEdgesLimitTheTilesAndACellNoTileFitsIsNamed) {
    struct Case {
        const char* name;
        std::vector<GeneratorTile> tiles;
        Socket up;
        const char* tile;  // nullptr: refused
        const char* error;
    };
    const std::vector<GeneratorTile> all = AllTiles();
    // Leaves out index 0, the tile without exits.
    const std::vector<GeneratorTile> roadsOnly(all.begin() + 1, all.end());
    // All four sides of a 1 x 1 grid are edges, so without a restriction only the tile without
    // exits fits. The second case offers just "U", which is accepted although its exit leads off
    // the grid.
    const Case cases[] = {
        {"a lone cell takes the tile without exits", all, {}, "", nullptr},
        {"required and locked accepts either", {all[1]}, {true, true}, "U", nullptr},
        {"no exitless tile for a lone cell", roadsOnly, {}, nullptr, "cell (0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TownGenerator town = Town(1, 1, 0, 0);
        town.tiles = c.tiles;
        town.startPointRestriction.up = c.up;
        try {
            town.Generate(1);
            // Getting this far in a case that expects a refusal is a failure.
            ASSERT_NE(c.tile, nullptr) << "generated";
            EXPECT_EQ(town.tileData[0].tile->name, c.tile);
        } catch (const TownGeneratorError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // Columns run from 0 to 2 here, so a start at x = 3 is the first one outside.
    TownGenerator outside = Town(3, 2, 3, 0);
    EXPECT_THROW(outside.Generate(1), TownGeneratorError);
}

TEST(TownGeneratorTest, ATileSetIsReadWithClearErrors) {
    // The restriction names only `down`; Read accepts that the other sides are left out.
    const TownGenerator town = TownGenerator::Read(
        R"({"size": {"x": 3, "y": 2}, "startPoint": {"x": 1, "y": 0},
            "startPointRestriction": {"down": {"required": true}},
            "tiles": [{"name": "Cross", "up": true, "down": true, "left": true, "right": true, "go": "Roads/Cross"}]})");
    EXPECT_EQ(town.width, 3);
    EXPECT_EQ(town.height, 2);
    EXPECT_TRUE(town.startPointRestriction.down.required);
    ASSERT_EQ(town.tiles.size(), 1u);
    EXPECT_EQ(town.tiles[0].go, "Roads/Cross");
    // In turn: an array instead of an object, a size without y, no tile list, and a width of 1e9
    // with an empty tile list.
    for (const char* bad : {"[]", R"({"size": {"x": 3}})", R"({"size": {"x": 3, "y": 2}, "startPoint": {"x": 0, "y": 0}})",
                            R"({"size": {"x": 1e9, "y": 2}, "startPoint": {"x": 0, "y": 0}, "tiles": []})"})
        EXPECT_THROW(TownGenerator::Read(bad), TownGeneratorError) << bad;
}

}  // namespace
}  // namespace Orvane::Tools

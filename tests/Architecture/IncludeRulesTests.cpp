/*
 * Plants small source trees on disk and runs CheckIncludes over them, comparing the exact
 * violation lines and graph sizes it returns. A table of single includes covers the layer, window
 * backend and Private/ rules, while separate tests build circles between feature folders. The last
 * two tests take violation lines on into the allow-list functions: comparing, writing and reading
 * back. Files must be planted before Check, since the report reflects what is on disk at that
 * call.
 */
#include "Architecture/IncludeRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "Support/TempDirectory.h"

namespace Orvane::Tests::Architecture {
namespace {

using Lines = std::vector<std::string>;

// A source tree of a few files that include each other, planted in a temporary folder.
class PlantedTree : public testing::Test {
protected:
    // Opening the stream truncates, so planting a path a second time replaces its includes; the
    // allow-list test relies on this to make a violation go away. The stream closes on return,
    // which puts the text on disk before Check reads it.
    void Plant(const std::string& path, std::initializer_list<std::string> includes) {
        const auto file = folder_.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream stream(file);
        stream << "#pragma once\n";
        for (const auto& include : includes)
            stream << "#include \"" << include << "\"\n";
        // An angle include in every planted file shows that such lines add nothing to the
        // violations or figures, as the tests compare both exactly.
        stream << "#include <vector>\n";
    }
    IncludeReport Check() const { return CheckIncludes(folder_.Path()); }

private:
    // GoogleTest builds a new fixture for each test and each table row, so no planted file carries
    // over from one to the next.
    TempDirectory folder_;
};

// One row of the table. The violation is compared whole, with the included path written out from
// the root even where the include was relative.
struct PlantedInclude {
    const char* file;
    const char* include;
    const char* violation;  // empty where the include is allowed
};

// PlantedTree already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PlantedIncludes : public PlantedTree, public testing::WithParamInterface<PlantedInclude> {};

// Each include alone in a tree that holds the headers it names.
TEST_P(PlantedIncludes, AreCaughtOrAllowedByKind) {
    // The headers go in first because a row may name one of them as its own file: the Gym.h row
    // overwrites the empty Gym.h planted here, and the reverse order would wipe out its include.
    for (const char* header :
         {"src/Engine/Log.h", "src/Engine/Presentation/Sdl/Drawer.h", "src/Core/Context.h",
          "src/StatefulUI/Roles.h", "src/Game/Rarity.h", "src/Features/Gym/Gym.h",
          "src/Features/Gym/Private/GymModel.h", "tests/Support/Harness.h"})
        Plant(header, {});
    Plant(GetParam().file, {GetParam().include});
    const auto report = Check();
    // Both branches compare the full list, so a row also fails when its include is reported under
    // a second rule.
    if (*GetParam().violation == '\0')
        EXPECT_EQ(report.violations, Lines{});
    else
        EXPECT_EQ(report.violations, Lines{GetParam().violation});
}

// Rows differ in how the include resolves: "Presentation/Sdl/Drawer.h" from src/Engine and
// "GymModel.h" from Private/ are found beside the including file, the others from src/ or tests/.
// Gym.h may not include its own feature's Private/ header, although GymModel.cpp next to it and
// GymView.h inside Private/ may. The json.hpp row matches no folder of the tree and is passed
// over.
INSTANTIATE_TEST_SUITE_P(
    IncludeRules, PlantedIncludes,
    testing::Values(
        PlantedInclude{"src/Engine/Scene.cpp", "Core/Context.h",
                       "layer src/Engine/Scene.cpp -> src/Core/Context.h"},
        PlantedInclude{"src/Core/Boot.h", "StatefulUI/Roles.h",
                       "layer src/Core/Boot.h -> src/StatefulUI/Roles.h"},
        PlantedInclude{"src/StatefulUISupport/Helper.cpp", "Game/Rarity.h",
                       "layer src/StatefulUISupport/Helper.cpp -> src/Game/Rarity.h"},
        PlantedInclude{"src/Game/Reward.h", "Features/Gym/Gym.h",
                       "layer src/Game/Reward.h -> src/Features/Gym/Gym.h"},
        PlantedInclude{"src/Features/Gym/GymTest.cpp", "Support/Harness.h",
                       "layer src/Features/Gym/GymTest.cpp -> tests/Support/Harness.h"},
        // A name that is missing still counts by its folder.
        PlantedInclude{"src/Core/Pools.cpp", "Features/Gone/Gone.h",
                       "layer src/Core/Pools.cpp -> src/Features/Gone/Gone.h"},
        PlantedInclude{"src/Core/Frame.cpp", "Engine/Presentation/Sdl/Drawer.h",
                       "window-backend src/Core/Frame.cpp -> src/Engine/Presentation/Sdl/Drawer.h"},
        PlantedInclude{"src/Engine/Frame.cpp", "Presentation/Sdl/Drawer.h",
                       "window-backend src/Engine/Frame.cpp -> src/Engine/Presentation/Sdl/Drawer.h"},
        PlantedInclude{"src/Features/Mansion/Mansion.cpp", "Features/Gym/Private/GymModel.h",
                       "private src/Features/Mansion/Mansion.cpp -> src/Features/Gym/Private/GymModel.h"},
        PlantedInclude{
            "tests/Features/Mansion/MansionTests.cpp", "Features/Gym/Private/GymModel.h",
            "private tests/Features/Mansion/MansionTests.cpp -> src/Features/Gym/Private/GymModel.h"},
        PlantedInclude{"src/Features/Gym/Gym.h", "Features/Gym/Private/GymModel.h",
                       "private src/Features/Gym/Gym.h -> src/Features/Gym/Private/GymModel.h"},
        // What the layers may do.
        PlantedInclude{"src/StatefulUI/View.h", "Core/Context.h", ""},
        PlantedInclude{"src/Features/Gym/GymRunner.cpp", "Game/Rarity.h", ""},
        PlantedInclude{"src/Features/Gym/GymModel.cpp", "Private/GymModel.h", ""},
        PlantedInclude{"src/Features/Gym/Private/GymView.cpp", "GymModel.h", ""},
        PlantedInclude{"src/Features/Gym/Private/GymView.h", "Features/Gym/Private/GymModel.h", ""},
        PlantedInclude{"tests/Features/Gym/GymTests.cpp", "Features/Gym/Private/GymModel.h", ""},
        PlantedInclude{"app/main.cpp", "Engine/Presentation/Sdl/Drawer.h", ""},
        PlantedInclude{"bench/DrawBench.cpp", "Engine/Presentation/Sdl/Drawer.h", ""},
        PlantedInclude{"src/Engine/Presentation/Sdl/Window.cpp", "Engine/Presentation/Sdl/Drawer.h", ""},
        PlantedInclude{"src/Features/Mansion/Mansion.h", "Features/Gym/Gym.h", ""},
        PlantedInclude{"src/Core/Json.cpp", "nlohmann/json.hpp", ""}));

// Two feature folders that include each other are a pair and a circle, whichever files do it.
TEST_F(PlantedTree, AMutualPairIsCaughtWithItsEdges) {
    // One direction sits in a header and the other in a .cpp file, so the pair exists in the full
    // graph but not in the graph of headers alone.
    Plant("src/Features/Gym/Gym.h", {"Features/Mansion/Mansion.h"});
    Plant("src/Features/Mansion/Mansion.cpp", {"Features/Gym/Gym.h"});
    Plant("src/Features/Mansion/Mansion.h", {});
    const auto report = Check();
    // The same two folders yield three lines: one cycle line for each direction and a single
    // mutual line for the pair, in sorted order.
    EXPECT_EQ(report.violations,
              (Lines{"cycle Features/Gym -> Features/Mansion", "cycle Features/Mansion -> Features/Gym",
                     "mutual Features/Gym <-> Features/Mansion"}));
    // Two lines cross folders and one of them is in a header. With only Gym -> Mansion left among
    // headers there is no circle, and the largest header group is then 0 rather than 1.
    EXPECT_EQ(report.figures, (IncludeFigures{.crossFeatureLines = 2,
                                              .crossFeatureHeaderLines = 1,
                                              .mutualPairs = 1,
                                              .headerMutualPairs = 0,
                                              .largestGroup = 2,
                                              .largestHeaderGroup = 0}));
}

// A longer circle names its own edges only; a folder that leads into it, or hangs off it, is no part.
TEST_F(PlantedTree, ALongerCycleIsCaughtByTheEdgesOnIt) {
    // A, B and C form the circle through headers alone, with no two of them including each other
    // directly, so they give cycle lines but no mutual line.
    Plant("src/Features/A/A.h", {"Features/B/B.h"});
    // The edge to D leaves the circle and D includes nothing, so B -> D counts as a crossing line
    // without becoming a violation.
    Plant("src/Features/B/B.h", {"Features/C/C.h", "Features/D/D.h"});
    Plant("src/Features/C/C.h", {"Features/A/A.h"});
    Plant("src/Features/D/D.h", {});
    // E reaches the circle but nothing includes E, so neither of its two edges is reported.
    Plant("src/Features/E/E.cpp", {"Features/A/A.h", "Features/C/C.h"});
    // A second, separate circle of two. G.h is not planted, yet F -> G counts, because the folder
    // in the path is enough.
    Plant("src/Features/F/F.h", {"Features/G/G.h"});
    Plant("src/Features/G/G.cpp", {"Features/F/F.h"});
    const auto report = Check();
    EXPECT_EQ(report.violations,
              (Lines{"cycle Features/A -> Features/B", "cycle Features/B -> Features/C",
                     "cycle Features/C -> Features/A", "cycle Features/F -> Features/G",
                     "cycle Features/G -> Features/F", "mutual Features/F <-> Features/G"}));
    // The eight lines are A 1, B 2, C 1, E 2, F 1 and G 1; taking away the three in E.cpp and
    // G.cpp leaves five in headers. The largest group is A, B, C in both graphs, as F and G are
    // only two and their way back is in a .cpp file.
    EXPECT_EQ(report.figures, (IncludeFigures{.crossFeatureLines = 8,
                                              .crossFeatureHeaderLines = 5,
                                              .mutualPairs = 1,
                                              .headerMutualPairs = 0,
                                              .largestGroup = 3,
                                              .largestHeaderGroup = 3}));
}

TEST_F(PlantedTree, AnAllowedViolationPassesAndOnlyNewOrStaleEntriesShow) {
    Plant("src/Core/Boot.h", {"Features/Gym/Gym.h"});
    Plant("src/Features/Gym/Gym.h", {});
    const auto violations = Check().violations;
    const Lines allowList{"layer src/Core/Boot.h -> src/Features/Gym/Gym.h"};
    EXPECT_TRUE(CompareWithAllowList(violations, allowList).Empty());

    // Boot.h loses its include while Kernel.h gains one, so a single comparison against the
    // unchanged list has to show one stale and one added entry.
    Plant("src/Core/Boot.h", {});
    Plant("src/Core/Kernel.h", {"Features/Gym/Gym.h"});
    const auto difference = CompareWithAllowList(Check().violations, allowList);
    EXPECT_EQ(difference.added, Lines{"layer src/Core/Kernel.h -> src/Features/Gym/Gym.h"});
    EXPECT_EQ(difference.stale, allowList);
}

// The list file is written and read back as the same entries; its explanation is not an entry.
TEST_F(PlantedTree, TheAllowListFileReadsBackAsItsEntries) {
    const Lines entries{"cycle Features/A -> Features/B", "layer src/Core/Boot.h -> src/Features/Gym/Gym.h"};
    TempDirectory folder;
    const auto file = folder.Path() / "AllowList.txt";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is read. The empty line and the line of spaces at the end must not come back as entries.
    std::ofstream(file) << AllowListText(entries) << "\n  \n";
    EXPECT_EQ(ReadAllowList(file), entries);
    // A list file that does not exist reads as an empty list instead of raising an error.
    EXPECT_EQ(ReadAllowList(folder.Path() / "missing.txt"), Lines{});
}

}  // namespace
}  // namespace Orvane::Tests::Architecture

#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Orvane::Tests::Architecture {

// The sizes of the feature graph, for the notes that follow its shrinking.
struct IncludeFigures {
    std::size_t crossFeatureLines = 0;        // include lines from one feature folder into another
    std::size_t crossFeatureHeaderLines = 0;  // of those, the lines in headers
    std::size_t mutualPairs = 0;              // pairs of feature folders that include each other
    std::size_t headerMutualPairs = 0;        // the same, counting includes in headers alone
    std::size_t largestGroup = 0;             // most feature folders that all reach each other
    std::size_t largestHeaderGroup = 0;       // the same, counting includes in headers alone
    bool operator==(const IncludeFigures&) const = default;
};

struct IncludeReport {
    // One line a violation, in the allow-list's words, sorted and without repeats.
    std::vector<std::string> violations;
    IncludeFigures figures;
};

// Reads every quoted include under src/, app/, tests/, bench/ and fuzz/ of `root` and checks them:
// no layer includes one above it (Engine < Core < StatefulUI < Game < Features < the programs), only
// the programs include the window backend, a feature's Private/ folder is included from that feature
// and its tests alone, and no feature folders include each other in a circle.
IncludeReport CheckIncludes(const std::filesystem::path& root);

// What sets a report apart from an allow-list of older violations.
struct AllowListDifference {
    std::vector<std::string> added;  // violations the list does not allow
    std::vector<std::string> stale;  // entries that no longer occur
    bool Empty() const { return added.empty() && stale.empty(); }
};

std::vector<std::string> ReadAllowList(const std::filesystem::path& file);
AllowListDifference CompareWithAllowList(const std::vector<std::string>& violations,
                                         const std::vector<std::string>& allowList);
// The allow-list file for these violations, its explanation on top.
std::string AllowListText(const std::vector<std::string>& violations);
std::string FiguresText(const IncludeFigures& figures);
// How a test failure shows the figures.
void PrintTo(const IncludeFigures& figures, std::ostream* stream);

}  // namespace Orvane::Tests::Architecture

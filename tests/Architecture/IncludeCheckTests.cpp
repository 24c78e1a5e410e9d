#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Architecture/IncludeRules.h"
#include "Support/SourceTree.h"

namespace Orvane::Tests::Architecture {
namespace {

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += "  " + line + "\n";
    return text;
}

// The includes of the whole tree keep to the layers, the features' private folders and a graph of
// features without circles, but for the older violations the allow-list still holds.
TEST(IncludeCheck, TheTreeHasNoViolationBeyondTheAllowList) {
    const auto list = SourceTree() / "tests/Architecture/IncludeAllowList.txt";
    const auto report = CheckIncludes(SourceTree());
    std::cout << FiguresText(report.figures);
    if (const char* update = std::getenv("ORVANE_UPDATE_INCLUDE_ALLOWLIST"); update && *update == '1') {
        std::ofstream(list) << AllowListText(report.violations);
        std::cout << "wrote " << list.string() << " (" << report.violations.size() << " entries)\n";
        return;
    }
    const auto difference = CompareWithAllowList(report.violations, ReadAllowList(list));
    EXPECT_TRUE(difference.added.empty()) << "New include rule violations; mend them:\n" << Listed(difference.added);
    EXPECT_TRUE(difference.stale.empty())
        << "Entries of tests/Architecture/IncludeAllowList.txt that no longer occur; regenerate the list with\n"
           "  ORVANE_UPDATE_INCLUDE_ALLOWLIST=1 build/asan/tests/orvane_tests --gtest_filter='IncludeCheck.*'\n"
        << Listed(difference.stale);
}

}  // namespace
}  // namespace Orvane::Tests::Architecture

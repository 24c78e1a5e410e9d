/*
 * Checks the include lines of the source tree against the folder rules and compares the result
 * with a list of accepted violations. ReadIncludes scans the files and resolves each quoted name
 * to a path relative to the root. CheckIncludes tests each such pair by layer, window backend and
 * private folder, and gathers the edges between features into graphs. The graphs then yield the
 * mutual pairs and circles. Violations are plain text lines, so the allow-list functions can read,
 * write and compare them without knowing the rules.
 */
#include "Architecture/IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace Orvane::Tests::Architecture {

namespace fs = std::filesystem;

namespace {

constexpr std::array kScannedFolders{"src", "app", "tests", "bench", "fuzz"};
// Where a quoted include is looked for after the including file's own folder, as the targets' include
// directories give them.
constexpr std::array kIncludeRoots{"src", "tests", "", "app"};
// The closing slash keeps a sibling folder whose name merely begins the same from matching.
constexpr std::string_view kWindowBackend = "src/Engine/Presentation/Sdl/";

// One include line as an edge between two files. The target need not exist on disk, since Resolve
// also answers for missing files of a known layer.
struct IncludeLine {
    std::string from;  // paths relative to the root, with forward slashes
    std::string to;
};

// substr cuts the count to what is there, so a text shorter than the prefix compares unequal and
// does not throw.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsSourceFile(const fs::path& path) {
    const auto extension = path.extension();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".inl";
}

// An .inl file counts as a header because its own includes reach whoever includes it.
bool IsHeader(std::string_view path) {
    return path.ends_with(".h") || path.ends_with(".hpp") || path.ends_with(".inl");
}

// The quoted name of an `#include "..."` line, or nothing for any other line.
std::optional<std::string> QuotedInclude(std::string_view line) {
    // Shortens the caller's view in place. Blanks may stand before the hash, after it and before
    // the quote, so `  #  include "A.h"` gives A.h.
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (!StartsWith(line, "#"))
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!StartsWith(line, "include"))
        return std::nullopt;
    // Seven is the length of "include".
    line.remove_prefix(7);
    skipBlanks();
    if (!StartsWith(line, "\""))
        return std::nullopt;
    line.remove_prefix(1);
    const auto end = line.find('"');
    // An unclosed quote or an empty name is no include.
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    return std::string(line.substr(0, end));
}

// Works on the text of the path alone: src/Game/../Core/A.h becomes src/Core/A.h, so one file has
// one name in the reports. The root is taken as given and must hold no such steps itself.
std::string Relative(const fs::path& path, const fs::path& root) {
    return path.lexically_normal().lexically_relative(root).generic_string();
}

// The file an include names, relative to the root; nothing for headers of other projects.
std::optional<std::string> Resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
    // With an error code a failed file query gives false instead of throwing. The includer's own
    // folder comes first, as compilers do for quoted names.
    std::error_code error;
    if (fs::is_regular_file(includer.parent_path() / name, error))
        return Relative(includer.parent_path() / name, root);
    for (const char* includeRoot : kIncludeRoots) {
        const auto candidate = root / includeRoot / name;
        if (fs::is_regular_file(candidate, error))
            return Relative(candidate, root);
    }
    // A name that starts with a layer's folder is ours even where the file is missing.
    for (std::string_view layer :
         {"Engine/", "Core/", "StatefulUI/", "StatefulUISupport/", "Game/", "Features/"})
        if (StartsWith(name, layer))
            return "src/" + name;
    return std::nullopt;
}

// Reads lines without preprocessing, so an include under a false #if counts too. A name that
// Resolve can't place is dropped.
std::vector<IncludeLine> ReadIncludes(const fs::path& root) {
    std::vector<IncludeLine> lines;
    for (const char* folder : kScannedFolders) {
        std::error_code error;
        // The recursive iterator would throw on a folder that does not exist.
        if (!fs::is_directory(root / folder, error))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path()))
                continue;
            std::ifstream file(entry.path());
            std::string text;
            const auto from = Relative(entry.path(), root);
            while (std::getline(file, text))
                if (const auto name = QuotedInclude(text))
                    if (auto to = Resolve(root, entry.path(), *name))
                        lines.push_back({from, std::move(*to)});
        }
    }
    return lines;
}

// The layers from the bottom; the programs and their tests stand above them all.
std::optional<int> LayerOf(std::string_view path) {
    // Entries with the same number may include each other freely, as the two StatefulUI folders
    // do. The closing slashes keep src/StatefulUI/ from matching src/StatefulUISupport/.
    static const std::array<std::pair<std::string_view, int>, 10> kLayers{{
        {"src/Engine/", 0},
        {"src/Core/", 1},
        {"src/StatefulUI/", 2},
        {"src/StatefulUISupport/", 2},
        {"src/Game/", 3},
        {"src/Features/", 4},
        {"app/", 5},
        {"tests/", 5},
        {"bench/", 5},
        {"fuzz/", 5},
    }};
    for (const auto& [prefix, layer] : kLayers)
        if (StartsWith(path, prefix))
            return layer;
    return std::nullopt;
}

// The feature folder a path lies in below `base` ("src/Features/" or "tests/Features/"), if any.
std::optional<std::string> FeatureOf(std::string_view path, std::string_view base = "src/Features/") {
    if (!StartsWith(path, base))
        return std::nullopt;
    path.remove_prefix(base.size());
    // src/Features/Shop/View.h gives Shop, while a file lying directly in the base folder belongs
    // to no feature.
    const auto slash = path.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return std::string(path.substr(0, slash));
}

// Private must stand directly below the feature folder; one nested deeper does not make a file
// private.
std::optional<std::string> PrivateOwner(std::string_view path) {
    const auto feature = FeatureOf(path);
    if (feature && StartsWith(path, "src/Features/" + *feature + "/Private/"))
        return feature;
    return std::nullopt;
}

using Graph = std::map<std::string, std::set<std::string>>;

// The groups of nodes that all reach each other (Tarjan's strongly connected components).
std::vector<std::set<std::string>> StronglyConnected(const Graph& graph) {
    // index is the order of the first visit, low the smallest index a node is known to reach among
    // those still on the stack.
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::set<std::string>> groups;
    int next = 0;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        if (const auto edges = graph.find(node); edges != graph.end())
            for (const auto& target : edges->second) {
                if (!index.contains(target)) {
                    visit(target);
                    low[node] = std::min(low[node], low[target]);
                } else if (onStack.contains(target)) {
                    // A target that has left the stack belongs to a finished group and must not
                    // lower the value, or separate groups would merge.
                    low[node] = std::min(low[node], index[target]);
                }
            }
        // Only the first visited node of a group keeps low equal to its index, and it closes the
        // group. With A -> B, B -> A and B -> C, C closes alone, B sinks to 0 and returns, then A
        // pops B and itself as {A, B}.
        if (low[node] != index[node])
            return;
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.insert(member);
        } while (member != node);
        groups.push_back(std::move(group));
    };
    for (const auto& [node, edges] : graph) {
        if (!index.contains(node))
            visit(node);
        for (const auto& target : edges)
            if (!index.contains(target))
                visit(target);
    }
    return groups;
}

// The pairs of nodes with an edge each way, the smaller name first.
std::vector<std::pair<std::string, std::string>> MutualPairs(const Graph& graph) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // The strict comparison reports a pair once and leaves out an edge from a node to itself.
    for (const auto& [from, targets] : graph)
        for (const auto& to : targets)
            if (from < to && graph.contains(to) && graph.at(to).contains(from))
                pairs.emplace_back(from, to);
    return pairs;
}

// A node on no circle forms a group of one, which does not count, so a graph without circles gives
// 0.
std::size_t LargestGroup(const std::vector<std::set<std::string>>& groups) {
    std::size_t largest = 0;
    for (const auto& group : groups)
        if (group.size() > 1)
            largest = std::max(largest, group.size());
    return largest;
}

}  // namespace

IncludeReport CheckIncludes(const fs::path& root) {
    // A set, so that a violation met on several lines is listed once and the report comes out
    // sorted.
    std::set<std::string> violations;
    Graph features;
    Graph headerFeatures;
    IncludeReport report;
    for (const auto& line : ReadIncludes(root)) {
        const auto fromLayer = LayerOf(line.from);
        const auto toLayer = LayerOf(line.to);
        // Only upward includes break the rule: src/Core/ at 1 including src/Game/ at 3 is listed,
        // the reverse is not. A path outside the known layers is passed over.
        if (fromLayer && toLayer && *toLayer > *fromLayer)
            violations.insert("layer " + line.from + " -> " + line.to);
        // The window backend is the programs' choice: nothing of the game may depend on it.
        if (StartsWith(line.to, kWindowBackend) && !StartsWith(line.from, kWindowBackend) &&
            !StartsWith(line.from, "app/") && !StartsWith(line.from, "tests/") &&
            !StartsWith(line.from, "bench/"))
            violations.insert("window-backend " + line.from + " -> " + line.to);
        if (const auto owner = PrivateOwner(line.to)) {
            // A file outside any feature compares unequal to the owner and is listed. Tests under
            // tests/Features/ may use the private headers of the feature of the same name.
            if (FeatureOf(line.from) != owner && FeatureOf(line.from, "tests/Features/") != owner)
                violations.insert("private " + line.from + " -> " + line.to);
            // A public header that includes a private one hands it to every feature that includes it.
            else if (IsHeader(line.from) && FeatureOf(line.from) == owner && !PrivateOwner(line.from))
                violations.insert("private " + line.from + " -> " + line.to);
        }
        const auto from = FeatureOf(line.from);
        const auto to = FeatureOf(line.to);
        if (!from || !to || *from == *to)
            continue;
        // The graph keeps one edge for each pair of features while the counter takes every line,
        // so three includes from one feature to another make one edge and three lines.
        features[*from].insert(*to);
        ++report.figures.crossFeatureLines;
        if (IsHeader(line.from)) {
            headerFeatures[*from].insert(*to);
            ++report.figures.crossFeatureHeaderLines;
        }
    }
    for (const auto& [first, second] : MutualPairs(features)) {
        violations.insert("mutual Features/" + first + " <-> Features/" + second);
        ++report.figures.mutualPairs;
    }
    const auto groups = StronglyConnected(features);
    // Every edge inside a group is listed, but not those leaving it. Two features that include
    // each other thus give one mutual entry and two cycle entries.
    for (const auto& group : groups) {
        if (group.size() < 2)
            continue;
        for (const auto& from : group)
            for (const auto& to : features[from])
                if (group.contains(to))
                    violations.insert("cycle Features/" + from + " -> Features/" + to);
    }
    report.figures.largestGroup = LargestGroup(groups);
    // The header figures are only reported; they add no violation.
    report.figures.headerMutualPairs = MutualPairs(headerFeatures).size();
    report.figures.largestHeaderGroup = LargestGroup(StronglyConnected(headerFeatures));
    report.violations.assign(violations.begin(), violations.end());
    return report;
}

// A file that can't be opened gives an empty list, and every violation then counts as new.
std::vector<std::string> ReadAllowList(const fs::path& file) {
    std::vector<std::string> entries;
    std::ifstream stream(file);
    std::string line;
    while (std::getline(stream, line)) {
        // Trailing blanks and carriage returns go, because entries are later compared as exact
        // text. Leading blanks stay.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            entries.push_back(line);
    }
    return entries;
}

AllowListDifference CompareWithAllowList(const std::vector<std::string>& violations,
                                         const std::vector<std::string>& allowList) {
    // set_difference needs sorted ranges, and the sets also drop repeated entries. Violations {a,
    // b} against a list {b, c} give a as added and c as stale.
    const std::set<std::string> found(violations.begin(), violations.end());
    const std::set<std::string> allowed(allowList.begin(), allowList.end());
    AllowListDifference difference;
    std::ranges::set_difference(found, allowed, std::back_inserter(difference.added));
    std::ranges::set_difference(allowed, found, std::back_inserter(difference.stale));
    return difference;
}

std::string AllowListText(const std::vector<std::string>& violations) {
    std::ostringstream text;
    // Each heading line starts with a hash, so ReadAllowList skips it when the written text is
    // read back.
    text << "# Include rule violations that were there before the check, one a line, sorted. The check\n"
            "# (tests/Architecture/IncludeCheckTests.cpp) fails on a violation missing here and on an entry\n"
            "# that no longer occurs, so the list only shrinks. Mend a violation, then regenerate the list:\n"
            "#   ORVANE_UPDATE_INCLUDE_ALLOWLIST=1 build/asan/tests/orvane_tests "
            "--gtest_filter='IncludeCheck.*'\n"
            "# Kinds: layer (a file includes a layer above its own), window-backend, private (another\n"
            "# feature's Private/ header), mutual (two feature folders include each other), cycle (an "
            "include\n"
            "# edge between feature folders that lies on a circle). Layer, window-backend and private\n"
            "# entries name the including file and the included one; mutual and cycle entries name folders,\n"
            "# so another include along an edge already listed, or a file moved within its folder, keeps\n"
            "# the list as it is.\n";
    for (const auto& violation : violations)
        text << violation << '\n';
    return text.str();
}

std::string FiguresText(const IncludeFigures& figures) {
    std::ostringstream text;
    text << "cross-feature include lines: " << figures.crossFeatureLines << " ("
         << figures.crossFeatureHeaderLines << " in headers)\nmutual pairs: " << figures.mutualPairs << " ("
         << figures.headerMutualPairs
         << " counting headers alone)\nlargest group of feature folders that all reach each other: "
         << figures.largestGroup << " (" << figures.largestHeaderGroup << " counting headers alone)\n";
    return text.str();
}

// GoogleTest finds this overload by argument lookup and uses it to show the figures in a failure
// message.
void PrintTo(const IncludeFigures& figures, std::ostream* stream) {
    *stream << FiguresText(figures);
}

}  // namespace Orvane::Tests::Architecture

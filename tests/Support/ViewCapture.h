#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Tests {

// What a view shows, as plain data, so that a test compares it with an expected table:
//
//   EXPECT_EQ(CaptureView(*view).texts, (TextTable{{"Title", "Shop"}, {"Price", "100"}}));
//
// Entries are keyed by role name; a second entry with the same role is "Name#2", a third "Name#3".
using TextTable = std::map<std::string, std::string>;

struct ViewCapture {
    TextTable texts;                            // the label's text
    std::map<std::string, std::string> images;  // the sprite key, empty for none
    std::map<std::string, bool> buttons;        // interactable
    std::map<std::string, bool> objects;        // active in the hierarchy
    // Controls whose object is inactive in the hierarchy, as "text Title", "image Icon", "button Close".
    std::set<std::string> hidden;
    std::vector<std::string> states;  // the applied states, by role name, in order

    // The state applied last, empty when none was.
    std::string state() const { return states.empty() ? std::string() : states.back(); }

    friend bool operator==(const ViewCapture&, const ViewCapture&) = default;
};

ViewCapture CaptureView(const StatefulUI::StatefulComponent& view);

void PrintTo(const ViewCapture& capture, std::ostream* out);

}  // namespace Orvane::Tests

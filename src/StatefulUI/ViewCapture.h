#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane::StatefulUI {

class StatefulComponent;

// What a view shows, as plain data, so that a test compares it with an expected table and the debug
// console prints it:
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
    // The item views each container holds, in order.
    std::map<std::string, std::vector<ViewCapture>> containers;

    // The state applied last, empty when none was.
    std::string state() const { return states.empty() ? std::string() : states.back(); }

    friend bool operator==(const ViewCapture&, const ViewCapture&) = default;
};

ViewCapture CaptureView(const StatefulComponent& view);

// One line per entry: `text Title = "Shop"`, `button Close = interactable`, `object Bar = inactive`,
// `hidden button Close#2`, `state Locked`; an item view's lines carry its place, `Items[0]: ...`.
std::string ToText(const ViewCapture& capture);

void PrintTo(const ViewCapture& capture, std::ostream* out);

}  // namespace Orvane::StatefulUI

#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector.h"
#include "StatefulUI/References.h"
#include "StatefulUI/StateAnimationInfo.h"
#include "StatefulUI/StateDescription.h"

namespace Orvane::StatefulUI {

class StateProcessor;

// A state's place in the view's state graph.
struct NodeData {
    Engine::Vector2 Position{0.0f, 0.0f};  // in the graph editor only
    int32_t ParentRole = 0;                // the single parent of older view data
    bool HasParent = false;
    // The parents by role, in the designer's order; 0 links nothing.
    std::vector<int32_t> ParentRoles;

    // Older view data named one parent: it joins the list once loaded.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}
};

// A named look of a view: effects on its controls, applied in list order after those of its parent
// states. Clip starts and stops it makes wait for the view's next frame update.
class StateReference : public BaseReference {
public:
    int32_t Role = 0;
    StatefulUI::NodeData NodeData;
    std::vector<StateDescription> Description;
    bool HasDuplicateRole = false;  // design-time marker, not read at run time

    void ScheduleForPlaying(const StateAnimationInfo& info);
    void ScheduleForStopping(const StateAnimationInfo& info);
    // Runs the scheduled starts and stops through the processor in the order they were scheduled, so
    // that the later of a stop and a start of one clip wins, as the effects' list order says.
    void HandleScheduledStates(StateProcessor& processor);
    bool isDirty() const { return isDirty_; }

    // Parent states by role (StateRole members or stored values), appended to NodeData.ParentRoles.
    template <class... Roles>
    StateReference& Parents(Roles... roles) {
        (NodeData.ParentRoles.push_back(static_cast<int32_t>(roles)), ...);
        return *this;
    }
    // An effect; fill its fields and set its Type.
    StateDescription& Add(StateDescriptionTargetType type);

private:
    struct Scheduled {
        StateAnimationInfo info;
        bool play;
    };
    std::vector<Scheduled> scheduled_;
    bool isDirty_ = false;
};

}  // namespace Orvane::StatefulUI

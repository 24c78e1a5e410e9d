#pragma once

#include <vector>

#include "StatefulUI/StateAnimationInfo.h"

namespace Orvane::StatefulUI {

class StatefulComponent;
class StateReference;
class StateDescription;

// Applies the states of one view and runs the clip animations they start. The view makes one processor
// bound to itself, hands it every state it applies and steps it once a frame while it is active.
class StateProcessor {
public:
    explicit StateProcessor(StatefulComponent& view) : view_(view) {}
    StateProcessor(const StateProcessor&) = delete;
    StateProcessor& operator=(const StateProcessor&) = delete;

    // Applies the state's ancestors, farthest first, then the state; the seconds until the longest
    // non-looping clip it started has played through, or 0.
    float Apply(StateReference& state);
    // The effects of this one state, in list order, without its ancestors.
    float ApplyState(StateReference& state);
    // The per-frame step: every state's scheduled clip starts and stops, then the running clips; a
    // view with nothing scheduled and nothing running costs one flag test per state.
    void OnUpdate();
    // The state's scheduled starts and stops, now.
    void HandleStateAnimations(StateReference& state);
    // Finishes every running animation of the same clip on the same target; a start then joins.
    void Run(const StateAnimationInfo& info);
    void Stop(const StateAnimationInfo& info);

    StatefulComponent& view() const { return view_; }
    const std::vector<StateAnimationInfo>& animations() const { return animations_; }

private:
    // The clip seconds of a non-looping clip start, else 0.
    float ApplyDescription(StateReference& state, StateDescription& description);

    StatefulComponent& view_;
    std::vector<StateAnimationInfo> animations_;
    std::vector<StateReference*> nodes_;
};

}  // namespace Orvane::StatefulUI

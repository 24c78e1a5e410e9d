#pragma once

namespace Orvane::StatefulUI {

class StatefulComponent;
class StateReference;

// Applies the states of one view and runs the clip animations they start. This is the whole surface the
// view uses: it makes one processor bound to itself, hands it every state it applies and steps it once a
// frame while it is active.
class StateProcessor {
public:
    explicit StateProcessor(StatefulComponent& view) : view_(view) {}
    StateProcessor(const StateProcessor&) = delete;
    StateProcessor& operator=(const StateProcessor&) = delete;

    // Applies the state's ancestors, then the state; the seconds until the longest non-looping clip
    // it started has played through, or 0.
    float Apply(StateReference& state);
    // The per-frame step: scheduled clip starts and stops, then the running clips.
    void OnUpdate();

    StatefulComponent& view() const { return view_; }

private:
    StatefulComponent& view_;
};

}  // namespace Orvane::StatefulUI

#pragma once

#include <cstddef>
#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {

// Plays a timeline on its object: a clip whose curves pose the object's children and whose events call
// the object's event receivers as the playhead reaches them, each once, in order. Playing advances by the
// scaled frame time and holds at the end; setting the time or evaluating fires nothing, and the events
// from the new time on are due again.
class TimelinePlayer final : public Component {
public:
    // The timeline to play; none plays as an empty one of length 0.
    void SetTimeline(std::shared_ptr<const AnimationClip> timeline);
    const AnimationClip* timeline() const { return timeline_.get(); }
    // The object the timeline's curves pose (their paths start there); its own object unless bound.
    // Events always go to the player's own object.
    void Bind(GameObject* target) { binding_ = target; }

    // In seconds.
    double time() const { return time_; }
    void SetTime(double time);
    // Poses the object as the timeline stands at `time()`.
    void Evaluate();
    void Play();
    void Pause();
    bool isPlaying() const { return playing_; }
    // The timeline's length in seconds.
    double duration() const;

protected:
    void Update() override;

private:
    std::shared_ptr<const AnimationClip> timeline_;
    Handle<GameObject> binding_;
    double time_ = 0.0;
    bool playing_ = false;
    // The first event not fired yet, and whether an event moved the playhead during this step.
    std::size_t nextEvent_ = 0;
    bool moved_ = false;
};

}  // namespace Orvane::Engine

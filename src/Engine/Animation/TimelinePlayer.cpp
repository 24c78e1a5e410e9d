/*
 * Advances a playhead over a shared clip, poses the bound object from it and then fires the events
 * the playhead has reached. The clip's events must be in ascending time order, because both the
 * scan in SetTime and the loop in Update stop at the first one ahead.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

void TimelinePlayer::SetTimeline(std::shared_ptr<const AnimationClip> timeline) {
    timeline_ = std::move(timeline);
    time_ = 0.0;
    nextEvent_ = 0;
}

void TimelinePlayer::SetTime(double time) {
    time_ = std::clamp(time, 0.0, duration());
    nextEvent_ = 0;
    if (timeline_ != nullptr)
        for (const AnimationEvent& event : timeline_->events()) {
            // An event exactly at the new time stays due: after SetTime(2.0), an event at 2.0
            // fires on the next playing step.
            if (event.time >= time_)
                break;
            ++nextEvent_;
        }
    moved_ = true;
}

void TimelinePlayer::Evaluate() {
    if (timeline_ == nullptr)
        return;
    GameObject* target = binding_ ? binding_.Get() : &gameObject();
    timeline_->SampleAnimation(*target, static_cast<float>(time_));
}

void TimelinePlayer::Play() {
    playing_ = true;
}

void TimelinePlayer::Pause() {
    playing_ = false;
}

double TimelinePlayer::duration() const {
    return timeline_ != nullptr ? static_cast<double>(timeline_->length()) : 0.0;
}

void TimelinePlayer::Update() {
    if (!playing_)
        return;
    time_ = std::min(time_ + static_cast<double>(Time::deltaTime()), duration());
    Evaluate();
    if (timeline_ == nullptr)
        return;
    // An event that pauses the player or moves its playhead leaves the rest for a later step.
    moved_ = false;
    const auto events = timeline_->events();
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
        // The index moves on before the receiver runs, so the increment cannot overwrite what a
        // SetTime call inside it stores.
        timeline_->FireEvent(gameObject(), nextEvent_++);
        if (!playing_ || moved_)
            return;
    }
}

}  // namespace Orvane::Engine

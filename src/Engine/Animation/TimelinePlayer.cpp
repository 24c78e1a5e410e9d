#include "Engine/Animation/TimelinePlayer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"

namespace Orvane::Engine {

void TimelinePlayer::SetTimeline(std::shared_ptr<const AnimationClip> timeline) {
    timeline_ = std::move(timeline);
}

void TimelinePlayer::SetTime(double time) {
    time_ = std::clamp(time, 0.0, duration());
}

void TimelinePlayer::Evaluate() {
    if (timeline_ != nullptr)
        timeline_->SampleAnimation(gameObject(), static_cast<float>(time_));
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
    const double from = time_;
    const double to = std::min(from + static_cast<double>(Time::deltaTime()), duration());
    time_ = to;
    Evaluate();
    if (timeline_ == nullptr)
        return;
    // Events in (from, to]; one at the very start fires on the first step from 0. An event may pause the
    // player or move its time: the rest of this step's events then wait for the next play.
    const auto events = timeline_->events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double at = events[i].time;
        if (!(at > from || (from == 0.0 && at == 0.0)) || at > to)
            continue;
        timeline_->FireEvent(gameObject(), i);
        if (!playing_ || time_ != to)
            return;
    }
}

}  // namespace Orvane::Engine

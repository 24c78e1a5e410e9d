/*
 * Plays one clip on one object by sampling it against the real-time clock: the constructor fixes
 * the start, and repeated OnUpdate calls turn the elapsed seconds into a pose, events and an end.
 */
#include "StatefulUI/StateAnimationInfo.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"

namespace Orvane::StatefulUI {

StateAnimationInfo::StateAnimationInfo(const Engine::AnimationClip& clip, Engine::GameObject* target,
                                       bool randomStartTime)
    : Clip(&clip),
      Target(target),
      StartTime(static_cast<float>(Engine::Time::realtimeSinceStartup())),
      duration_(clip.length()) {
    if (randomStartTime)
        StartTime += Engine::Random::Global().Range(0.0f, duration_);
}

void StateAnimationInfo::OnUpdate() {
    Engine::GameObject* target = Target.Get();
    if (target == nullptr) {
        IsFinished = true;
        return;
    }
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    // Before a delayed start is reached t is negative: at 10.0 with a start of 10.5 it is -0.5, so
    // an event at time 0 does not fire yet.
    const float t = IsFinished ? duration_ : now - StartTime;
    Clip->SampleAnimation(*target, t);

    // One event a frame: events that fall into one frame fire on successive frames.
    const auto events = Clip->events();
    if (nextEventIndex_ < static_cast<int32_t>(events.size()) && t >= events[nextEventIndex_].time) {
        // The clip logs a receiver's error; sampling goes on either way.
        Clip->FireEvent(*target, static_cast<std::size_t>(nextEventIndex_));
        ++nextEventIndex_;
    }

    if (t >= duration_) {
        if (Clip->isLooping()) {
            // Restarting at now drops the overshoot: a 2 s loop caught at 2.3 s goes on from 0,
            // not 0.3.
            StartTime = now;
            nextEventIndex_ = 0;
        } else {
            IsFinished = true;
        }
    }
}

}  // namespace Orvane::StatefulUI

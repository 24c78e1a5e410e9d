#pragma once

#include <cstdint>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {
class AnimationClip;
}  // namespace Orvane::Engine

namespace Orvane::StatefulUI {

// One clip animation a state started or stopped, timed in real time so that it plays on while the game
// is paused or slowed.
class StateAnimationInfo {
public:
    // A randomised start begins up to one clip length later, which staggers identical looping clips.
    StateAnimationInfo(const Engine::AnimationClip& clip, Engine::GameObject* target, bool randomStartTime);

    bool IsFinished = false;
    const Engine::AnimationClip* Clip;
    Engine::Handle<Engine::GameObject> Target;
    float StartTime;  // real seconds since start-up

    // Samples the clip at its current time, fires at most one clip event, and restarts a looping clip
    // or finishes any other at its end. A finished one is sampled at its end pose. A target that is gone
    // finishes the animation.
    void OnUpdate();
    bool SameAnimation(const StateAnimationInfo& other) const {
        return Clip == other.Clip && Target == other.Target;
    }
    float duration() const { return duration_; }
    int32_t nextEventIndex() const { return nextEventIndex_; }

private:
    float duration_;
    int32_t nextEventIndex_ = 0;
};

}  // namespace Orvane::StatefulUI

/*
 * Times a play from the clock reading that Play stores, and logs Play and Rewind calls in calls_,
 * from which the counts are taken. Running out of duration does not stop a play: playing_ stays
 * set and elapsed() keeps growing until Rewind.
 */
#include "Engine/Animation/AnimationSequence.h"

#include <algorithm>

#include "Engine/Time.h"

namespace Orvane::Engine {

void AnimationSequence::Play() {
    playing_ = true;
    startedAt_ = Time::time();
    calls_.push_back(Call::Play);
}

void AnimationSequence::Rewind() {
    playing_ = false;
    calls_.push_back(Call::Rewind);
}

bool AnimationSequence::IsComplete() const {
    return !playing_ || Time::time() - startedAt_ >= duration;
}

float AnimationSequence::elapsed() const {
    return playing_ ? static_cast<float>(Time::time() - startedAt_) : 0.0f;
}

int32_t AnimationSequence::playCount() const {
    return static_cast<int32_t>(std::count(calls_.begin(), calls_.end(), Call::Play));
}

int32_t AnimationSequence::rewindCount() const {
    return static_cast<int32_t>(std::count(calls_.begin(), calls_.end(), Call::Rewind));
}

}  // namespace Orvane::Engine

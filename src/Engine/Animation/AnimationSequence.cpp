#include "Engine/Animation/AnimationSequence.h"

#include <algorithm>

namespace Orvane::Engine {

void AnimationSequence::Play() {
    playing_ = true;
    calls_.push_back(Call::Play);
}

void AnimationSequence::Rewind() {
    playing_ = false;
    calls_.push_back(Call::Rewind);
}

int32_t AnimationSequence::playCount() const {
    return static_cast<int32_t>(std::count(calls_.begin(), calls_.end(), Call::Play));
}

int32_t AnimationSequence::rewindCount() const {
    return static_cast<int32_t>(std::count(calls_.begin(), calls_.end(), Call::Rewind));
}

}  // namespace Orvane::Engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

// A designer's animation sequence on a view, headless: it keeps whether it plays and every Play and
// Rewind it was given, in order, so that tests and the window can see what a view asked of it. Refer to
// it through a Handle: the view that owns it may be destroyed.
class AnimationSequence : public Component {
public:
    enum class Call : uint8_t { Play, Rewind };

    // Starts the sequence from where it stands.
    void Play();
    // Back to its start, before its delays too, and stopped.
    void Rewind();

    // Designer length of one play, in seconds of scaled time.
    float duration = 0.0f;

    bool isPlaying() const { return playing_; }
    // Seconds of scaled time since the current play started; 0 while nothing plays.
    float elapsed() const;
    // True once the current play has run its length, or when nothing plays.
    bool IsComplete() const;
    std::span<const Call> calls() const { return calls_; }
    int32_t playCount() const;
    int32_t rewindCount() const;

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
    std::vector<Call> calls_;
};

}  // namespace Orvane::Engine

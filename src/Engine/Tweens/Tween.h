#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Engine/Math/Vector.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

// Maps a progress in [0, 1] to an eased progress: the game's easing curves have this shape. nullptr is
// linear.
using TweenEase = float (*)(float t);

// How a tween with more than one loop goes on: from its start again, back and forth, or from where the
// previous loop ended (an endless spin).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// A tween or a sequence of tweens, by slot and generation: a plain value that reads as inactive once the
// tween has completed or was killed, also after its slot went to a new tween. Every setter returns the
// tween so calls chain; on an inactive tween they do nothing.
//
// Timing: a tween plays from its creation; its clock starts with the frame after the one that made it
// (so a tween of one second made in frame N completes one second of frame time later), runs the start
// delay in plain seconds of its clock, then the tween's own time at the speed factor. The start value is
// read when the delay is over (for a tween in a sequence: when the sequence reaches it).
class Tween {
public:
    Tween() = default;

    // False once completed or killed.
    bool IsActive() const;

    Tween& SetDelay(float seconds);
    // 2 plays twice as fast; the start delay is not affected. Zero or less is rejected
    // (std::invalid_argument).
    Tween& SetSpeed(float factor);
    // loops of -1 is endless. An endless tween cannot go into a sequence, nor a sequence have loops
    // (std::logic_error).
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetEase(TweenEase ease);
    // Runs on unscaled frame time, untouched by the time scale (a tween in a sequence follows the sequence).
    Tween& SetUnscaled(bool unscaled = true);
    // Called once, when the tween completes; not when it is killed or its target is destroyed.
    Tween& OnComplete(std::function<void()> callback);
    // Tweens play from their creation; this is for code that says so and changes nothing.
    Tween& Play() { return *this; }
    // Stops it where it stands; no completion callback. Killing a sequence kills what it holds.
    void Kill();

    // Sequences only (std::logic_error otherwise, and once the sequence has begun). Append places the tween
    // after everything the sequence holds; Join starts it together with the one placed last. The tween
    // becomes the sequence's: it no longer plays on its own.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);

    friend bool operator==(const Tween& a, const Tween& b) = default;

private:
    friend struct TweenAccess;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a slot in use
};

// Tweens of the current runtime. A tween that changes a component ends, without its completion callback,
// as soon as the component is destroyed; it never touches a destroyed object.
namespace Tweens {
Tween Sequence();
// World position.
Tween Move(Transform& target, const Vector3& to, float duration);
// Local rotation by Euler angles in degrees, each axis the shorter way round from where it starts.
Tween LocalRotate(Transform& target, const Vector3& toDegrees, float duration);
Tween Scale(Transform& target, const Vector3& to, float duration);
Tween Scale(Transform& target, float to, float duration);
Tween AnchorPos(RectTransform& target, const Vector2& to, float duration);
Tween Fade(CanvasGroup& target, float toAlpha, float duration);
// The alpha of the graphic's colour.
Tween Fade(Graphic& target, float toAlpha, float duration);
// Hands each value to the setter. With an owner, the tween ends when the owner is destroyed and is
// killed with the owner's tweens.
Tween Float(float from, float to, float duration, std::function<void(float)> setter,
            const GameObject* owner = nullptr);

// Kills every tween of the object's components (its transform, rectangle transform, groups, graphics)
// and the float tweens it owns, also those inside sequences (the sequence goes on without them).
// Returns how many were killed.
int32_t Kill(const GameObject& target);
int32_t Kill(const Component& target);

// Tweens playing now, sequences counted once with what they hold.
size_t ActiveCount();

// The frame driver's tween pass, after the tasks: advances every tween by the frame's scaled or unscaled
// time.
void Advance(float deltaTime, float unscaledDeltaTime);
}  // namespace Tweens

// Ends when the tween is no longer active: completed or killed.
struct TweenEnded {
    Tween tween;
    bool operator()() const { return !tween.IsActive(); }
};
inline WaitUntilAwaiter<TweenEnded> WaitForCompletion(Tween tween, CancellationToken token = {}) {
    return WaitUntilAwaiter<TweenEnded>(TweenEnded{tween}, std::move(token));
}

}  // namespace Orvane::Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {

class GameObject;

// The one argument an animation event hands its receiver: the event's object when it has one, else its
// text when that is set, else its integer.
struct AnimationEventArgument {
    enum class Kind : uint8_t { Object, Text, Integer };
    Kind kind = Kind::Integer;
    EngineObject* object = nullptr;
    std::string_view text;
    int32_t integer = 0;
};

// A component that takes animation events: called with the event's function name; returns whether it
// knows the function.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view function, const AnimationEventArgument& argument) = 0;
};

// A call that a clip makes on the object it animates when its time is reached.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    Handle<EngineObject> objectParameter;
    std::string stringParameter;
    int32_t intParameter = 0;

    AnimationEventArgument Argument() const;
};

// What a curve of a clip drives on the object it reaches. The vectors come in x, y, z threes, in this order.
enum class AnimatedProperty : uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    Active,  // the object's own active flag: on from 0.5, held from key to key
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A designer's animation: a length, a looping flag, curves that pose objects and events by time.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    // Kept in time order; events of one time keep the order they were added in.
    void AddEvent(AnimationEvent event);
    std::span<const AnimationEvent> events() const { return events_; }

    // A curve on the object at `path` below the animated one ("" for itself, "Body/Arm" for a
    // grandchild), linear between its keys and held beyond them. Keys must be in time order.
    void AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);

    // The clip's own time of `time` seconds after it started: a looping clip wraps (a whole number of
    // lengths past the start is its end), any other is held in [0, length].
    float WrapTime(float time) const;
    // Poses `target` as the clip is at `time`. Curves whose path names no object do nothing.
    void SampleAnimation(GameObject& target, float time) const;
    // Calls event `index` on every event receiver of `target`. A receiver's error is logged and ends the
    // call; an event nobody takes is logged as a warning.
    void FireEvent(GameObject& target, std::size_t index) const;

private:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        std::vector<Keyframe> keys;
    };

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<Curve> curves_;
};

}  // namespace Orvane::Engine
